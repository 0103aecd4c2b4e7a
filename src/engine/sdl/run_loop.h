#pragma once
// What the program asks of a backend's frame loop, and what the loop measured.
// Both backends stop at the frame limit, at a window close or SIGTERM, and when
// game code asks the platform's quit service.

#include <string>
#include <vector>

namespace engine {

class Engine;

struct RunLimits {
  /// Frames to run; 0 runs until something asks to quit.
  long frames = 0;
  /// When set, the last frame is drawn and saved there as a PNG.
  std::string screenshot;
};

struct RunStats {
  long frames = 0;
  double simSeconds = 0;
  double wallSeconds = 0;
  /// Time spent in Engine::frame (logic and, where drawn, drawing) for each frame.
  std::vector<double> frameMs;
  /// False when the screenshot could not be written.
  bool screenshotOk = true;
};

/// True when game code asked to quit through the engine's platform services.
bool quitRequested(const Engine& engine);

}  // namespace engine
