#include "app/window_loop.h"

#include "engine/sdl/run_loop.h"
#include "engine/web/browser_loop.h"
#include "engine/web/web_back_key.h"

#include <emscripten.h>

namespace hexpop {

int runWindowed(engine::sdl::WindowBackend& window, engine::Engine& engine, const engine::RunLimits& limits,
                const engine::ProgressReport& progress, RunFinished finished) {
  engine::web::installBackKey();
  engine::web::runInBrowser(window, engine, limits, progress,
                            [&engine, finished = std::move(finished)](const engine::RunStats& stats) {
                              const bool leave = engine::quitRequested(engine);
                              const int code = finished(stats);  // the engine is gone after this
                              if (leave) engine::web::leavePage();
                              // The page's Module.onExit hears the code; the canvas keeps the last frame.
                              emscripten_force_exit(code);
                            });
  return 0;
}

}  // namespace hexpop
