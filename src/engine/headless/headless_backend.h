#pragma once
// No window and no sound device: fixed 1/60 s frames as fast as the CPU runs
// them, so a run with the same seed and input is the same run. A screenshot is
// drawn offscreen by SDL's software renderer on a plain surface (no video
// system needed) at the screen size. SIGTERM and SIGINT end the run normally.

#include "engine/sdl/run_loop.h"

#include <string>

namespace engine::headless {

inline constexpr float kFrameSeconds = 1.0f / 60.0f;

struct HeadlessSettings {
  /// The screen's size: the play area is letterboxed in it like in a window of that size.
  int width = 540;
  int height = 960;
  /// Where the renderer finds its fonts (screenshots only).
  std::string fontDir;
};

RunStats run(Engine& engine, const RunLimits& limits, const HeadlessSettings& settings);

/// Draws the engine's scene offscreen at the size of its window (engine.viewport()) and writes it
/// as a PNG; false (one log line) on failure.
bool saveScreenshot(Engine& engine, const std::string& fontDir, const std::string& path);

}  // namespace engine::headless
