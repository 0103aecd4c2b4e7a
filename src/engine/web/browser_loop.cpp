#include "engine/web/browser_loop.h"

#include "engine/audio/audio_device.h"
#include "engine/engine.h"
#include "engine/sdl/window_backend.h"

#include <SDL.h>

#include <emscripten.h>
#include <memory>

namespace engine::web {

namespace {

using sdl::WindowBackend;

struct BrowserLoop {
  WindowBackend& window;
  Engine& engine;
  RunLimits limits;
  std::function<void(const RunStats&)> finished;
  RunStats stats;
  bool hidden = false;
};

/// A hidden page gets no animation frames, so its pause must not wait for the next one: SDL's
/// event watch hears the page hide (another tab, the home screen, the phone locked) at once, and
/// the game pauses as a minimised window does (its profile notes the time, for the lives).
int onPageShownOrHidden(void* arg, SDL_Event* e) {
  if (e->type != SDL_WINDOWEVENT) return 0;
  auto* loop = static_cast<BrowserLoop*>(arg);
  const bool hide = e->window.event == SDL_WINDOWEVENT_HIDDEN;
  if ((!hide && e->window.event != SDL_WINDOWEVENT_SHOWN) || hide == loop->hidden) return 0;
  loop->hidden = hide;
  loop->engine.audio().setPaused(hide);
  loop->engine.notifyPause(hide);
  return 0;
}

/// Animation frames come at the display's rate (also 120 Hz); a little slack keeps a 60 Hz
/// display's jitter from dropping frames.
constexpr double kSlack = 0.004;

bool frameDue(const BrowserLoop& loop, WindowBackend::Events events) {
  double since = WindowBackend::now() - loop.window.lastFrameStart();
  if (since < WindowBackend::kActiveInterval - kSlack) return false;
  // An event is answered at once; a still screen waits for the idle beat.
  return events == WindowBackend::Events::Some || !loop.window.idle() ||
         since >= WindowBackend::kIdleInterval - kSlack;
}

void animationFrame(void* arg) {
  auto* loop = static_cast<BrowserLoop*>(arg);
  WindowBackend::Events events = loop->window.pollEvents(loop->engine);
  bool done = events == WindowBackend::Events::Quit;
  if (!done) {
    if (!frameDue(*loop, events)) return;
    done = loop->window.runFrame(loop->engine, loop->limits, loop->stats);
  }
  if (!done) return;
  emscripten_cancel_main_loop();
  SDL_DelEventWatch(onPageShownOrHidden, loop);
  std::unique_ptr<BrowserLoop> ended(loop);
  ended->window.endRun(ended->engine, ended->stats);
  ended->finished(ended->stats);
}

}  // namespace

void runInBrowser(sdl::WindowBackend& window, Engine& engine, const RunLimits& limits,
                  std::function<void(const RunStats&)> finished) {
  auto* loop = new BrowserLoop{window, engine, limits, std::move(finished), {}};
  loop->stats.renderer = window.rendererName();
  window.beginRun(engine, loop->stats);
  SDL_AddEventWatch(onPageShownOrHidden, loop);
  // fps 0: the browser's requestAnimationFrame; no simulated infinite loop, the caller returns.
  emscripten_set_main_loop_arg(animationFrame, loop, 0, 0);
}

}  // namespace engine::web
