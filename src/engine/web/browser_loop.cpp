#include "engine/web/browser_loop.h"

#include "engine/audio/audio_device.h"
#include "engine/engine.h"
#include "engine/sdl/window_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <emscripten.h>
#include <memory>
#include <utility>

namespace engine::web {

namespace {

using sdl::WindowBackend;

// SDL's sound runs on the page's AudioContext, which mixes on even while every channel is paused:
// a hidden page lets it rest.
// clang-format off
EM_JS(void, hexpop_set_audio_running, (int running), {
  var sdl = Module['SDL2'];
  var context = sdl && sdl.audioContext;
  if (!context) return;
  // Before the first touch the browser refuses: the page's unlock listener starts it then.
  if (running && context.state === 'suspended') context.resume().catch(function() {});
  if (!running && context.state === 'running') context.suspend();
});
// clang-format on

/// Animation frames come at the display's rate (also 120 Hz); a little slack keeps a 60 Hz
/// display's jitter from dropping frames, and the timer's whole milliseconds from missing its beat.
constexpr double kSlack = 0.004;

struct BrowserLoop {
  WindowBackend& window;
  Engine& engine;
  RunLimits limits;
  ProgressReport onProgress;
  std::function<void(const RunStats&)> finished;
  RunStats stats;
  bool hidden = false;
  /// Woken by animation frames while anything moves, else by one timer.
  bool timed = false;
  /// An event came since the last wake-up (SDL's event watch).
  bool woken = false;
  /// Events were read that no frame has answered yet.
  bool unanswered = false;
  /// When this wake-up started (seconds, performance counter).
  double wokeAt = 0;
  bool inFrame = false;
};

/// An animation frame costs the browser a frame of its own even when we draw nothing, so a still
/// screen asks for none.
void useAnimationFrames(BrowserLoop& loop) {
  if (!loop.timed) return;
  loop.timed = false;
  emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
  // Outside a wake-up the timer is still pending: start afresh on the next animation frame.
  if (!loop.inFrame) {
    emscripten_pause_main_loop();
    emscripten_resume_main_loop();
  }
}

/// A still screen wakes once, when its next frame is due: the idle beat, or the end of the rest
/// the engine allows (the heartbeat at most). Called within a wake-up, whose start the main loop's
/// timer counts from; after animation frames it counts from an older one and fires early, and
/// that wake-up finds nothing due and sets the timer again.
void wakeForStillFrame(BrowserLoop& loop) {
  loop.timed = true;
  const double due = loop.window.lastFrameStart() + loop.window.stillWait();
  const int ms = static_cast<int>(std::ceil(std::max(0.0, due - loop.wokeAt) * 1000));
  emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, ms);
}

/// SDL's event watch hears every event as it comes. An event ends a rest and the idle pace: the
/// next animation frame answers it. A hidden page gets no animation frames, so its pause must not
/// wait for the next one: the page hiding (another tab, the home screen, the phone locked) pauses
/// the game at once, as a minimised window does (its profile notes the time, for the lives).
bool wakes(const SDL_Event& e) {
  switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_QUIT:
      return true;
    case SDL_WINDOWEVENT:
      return e.window.event != SDL_WINDOWEVENT_HIDDEN;
    default:  // not SDL's own bookkeeping (the sentinel every poll pushes)
      return false;
  }
}

int onEvent(void* arg, SDL_Event* e) {
  auto* loop = static_cast<BrowserLoop*>(arg);
  const bool hide = e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_HIDDEN;
  if (wakes(*e)) {
    loop->woken = true;
    useAnimationFrames(*loop);
  }
  if (e->type != SDL_WINDOWEVENT) return 0;
  if ((!hide && e->window.event != SDL_WINDOWEVENT_SHOWN) || hide == loop->hidden) return 0;
  loop->hidden = hide;
  loop->engine.audio().setPaused(hide);
  hexpop_set_audio_running(hide ? 0 : 1);
  loop->engine.notifyPause(hide);
  return 0;
}

/// The loop whose figures the page may ask for; nullptr before the frames start and after they end.
BrowserLoop* g_running = nullptr;

/// Events are answered at once, anything moving on the 60 Hz beat (animation frames may come
/// faster), a still screen when its next frame is due.
bool frameDue(const BrowserLoop& loop) {
  const double since = WindowBackend::now() - loop.window.lastFrameStart();
  if (since < WindowBackend::kActiveInterval - kSlack) return false;
  return loop.unanswered || !loop.window.idle() || since >= loop.window.stillWait() - kSlack;
}

/// One wake-up: the events, and a frame when one is due; true when the run is done.
bool wakeUp(BrowserLoop& loop) {
  WindowBackend& window = loop.window;
  // An event that ends a rest is answered in this wake-up, after a frame that passes the rest's
  // time (as on the desktop).
  const bool restEnded = std::exchange(loop.woken, false) && window.resting();
  if (restEnded && window.endRest(loop.engine, loop.limits, loop.stats)) return true;
  const WindowBackend::Events events = window.pollEvents(loop.engine);
  if (events == WindowBackend::Events::Quit) return true;
  if (events == WindowBackend::Events::Some) loop.unanswered = true;
  if (!(restEnded && loop.unanswered) && !frameDue(loop)) return false;
  loop.unanswered = false;
  if (window.runFrame(loop.engine, loop.limits, loop.stats)) return true;
  window.beginRest(loop.engine);
  return false;
}

void animationFrame(void* arg) {
  auto* loop = static_cast<BrowserLoop*>(arg);
  loop->wokeAt = WindowBackend::now();
  loop->inFrame = true;
  const bool done = wakeUp(*loop);
  loop->inFrame = false;
  if (!done) {
    if (loop->unanswered || !loop->window.idle())
      useAnimationFrames(*loop);
    else
      wakeForStillFrame(*loop);
    return;
  }
  emscripten_cancel_main_loop();
  SDL_DelEventWatch(onEvent, loop);
  g_running = nullptr;
  std::unique_ptr<BrowserLoop> ended(loop);
  ended->window.endRun(ended->engine, ended->stats);
  ended->finished(ended->stats);
}

}  // namespace

void wakeNow() {
  if (!g_running) return;
  g_running->woken = true;
  useAnimationFrames(*g_running);
}

void runInBrowser(sdl::WindowBackend& window, Engine& engine, const RunLimits& limits,
                  ProgressReport onProgress, std::function<void(const RunStats&)> finished) {
  auto* loop = new BrowserLoop{window, engine, limits, std::move(onProgress), std::move(finished), {}};
  g_running = loop;
  loop->stats.renderer = window.rendererName();
  window.beginRun(engine, loop->stats);
  SDL_AddEventWatch(onEvent, loop);
  // fps 0: the browser's requestAnimationFrame; no simulated infinite loop, the caller returns.
  emscripten_set_main_loop_arg(animationFrame, loop, 0, 0);
}

}  // namespace engine::web

/// The page's way to the figures so far (the web twin of SIGUSR1); does nothing outside a run.
extern "C" EMSCRIPTEN_KEEPALIVE void hexpop_web_report() {
  using engine::web::g_running;
  if (!g_running || !g_running->onProgress) return;
  // The game's seconds and the page's so far, as endRun fills them in when the run ends.
  g_running->window.endRun(g_running->engine, g_running->stats);
  g_running->onProgress(g_running->stats);
}
