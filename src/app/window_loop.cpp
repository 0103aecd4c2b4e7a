/*
 * Runs all frames before returning, so the caller gets the exit code that `finished` makes from
 * their figures.
 */
#include "app/window_loop.h"

#include "engine/sdl/window_backend.h"

namespace hexpop {

int runWindowed(engine::sdl::WindowBackend& window, engine::Engine& engine, const engine::RunLimits& limits,
                const engine::ProgressReport& progress, RunFinished finished) {
  return finished(window.run(engine, limits, progress));
}

}  // namespace hexpop
