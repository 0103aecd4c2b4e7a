#pragma once
// Who runs the frames of a window: the desktop runs them here until the run ends; a browser runs
// them on its own animation frames after this has returned (web/window_loop.cpp).

#include "engine/sdl/run_loop.h"

#include <functional>

namespace engine::sdl {
class WindowBackend;
}

namespace hexpop {

/// Called once when the frames end, with their figures; returns the program's exit code.
using RunFinished = std::function<int(const engine::RunStats&)>;

/// Runs the window's frames and then `finished`. Returns its exit code on the desktop; in a browser
/// 0 at once (the frames have only started), and the page learns the code when the run ends.
int runWindowed(engine::sdl::WindowBackend& window, engine::Engine& engine, const engine::RunLimits& limits,
                const engine::ProgressReport& progress, RunFinished finished);

}  // namespace hexpop
