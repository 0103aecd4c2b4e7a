#pragma once
// What the program asks of a backend's frame loop, and what the loop measured.
// Both backends stop at the frame limit, at a window close or SIGTERM, and when
// game code asks the platform's quit service.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Engine;
struct RunStats;

struct RunLimits {
  /// Frames to run; 0 runs until something asks to quit.
  long frames = 0;
  /// When set, the last frame is drawn and saved there as a PNG.
  std::string screenshot;
};

/// Called with the figures so far when a windowed run gets SIGUSR1, so a benchmark can read them
/// phase by phase.
using ProgressReport = std::function<void(const RunStats&)>;

struct RunStats {
  long frames = 0;
  double simSeconds = 0;
  double wallSeconds = 0;
  /// Time spent in Engine::frame (logic and, where drawn, drawing) for each frame.
  std::vector<double> frameMs;
  /// Frames whose picture was drawn and presented (a frame that changed nothing is not).
  long framesDrawn = 0;
  /// Pixels sent to the screen by those frames (all of the window each, unless only the
  /// changed rectangles of a software-drawn window are).
  long pixelsPresented = 0;
  /// Seconds from the launch of the process until the window was shown and until its first
  /// drawn frame was presented; negative when there was no window.
  double windowShownSeconds = -1;
  double firstFrameSeconds = -1;
  /// The renderer drawing the frames ("software", "opengl", ...; "none" headless).
  std::string renderer = "none";
  /// False when the screenshot could not be written.
  bool screenshotOk = true;
};

/// True when game code asked to quit through the engine's platform services.
bool quitRequested(const Engine& engine);

}  // namespace engine
