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
/// display's jitter from dropping frames.
constexpr double kSlack = 0.004;
/// A still page first wakes as often as a still desktop window; once it has been still for a few
/// seconds, four times a second. Every wake-up costs a phone's browser a few milliseconds even when
/// nothing is drawn; what comes by itself (a countdown, a creature) then shows within a quarter of a
/// second, and an event wakes the loop at once whatever the pace.
constexpr double kIdleInterval = WindowBackend::kIdleInterval;
constexpr double kDeepIdleInterval = 0.25;
constexpr double kDeepIdleAfter = 3.0;

enum class Pace { Frames, Idle, DeepIdle };

double intervalOf(Pace pace) {
  return pace == Pace::DeepIdle ? kDeepIdleInterval : kIdleInterval;
}

struct BrowserLoop {
  WindowBackend& window;
  Engine& engine;
  RunLimits limits;
  ProgressReport onProgress;
  std::function<void(const RunStats&)> finished;
  RunStats stats;
  bool hidden = false;
  /// Woken by animation frames, or by a timer while the screen is still.
  Pace pace = Pace::Frames;
  /// When the screen became still (seconds, performance counter).
  double stillSince = 0;
  bool inFrame = false;
};

/// An animation frame costs the browser a frame of its own even when we draw nothing, so a still
/// screen asks for none: a timer at the idle rate wakes the loop, and the first event (or a frame
/// that drew) goes back to animation frames at once.
void setPace(BrowserLoop& loop, Pace pace) {
  if (pace == loop.pace) return;
  loop.pace = pace;
  if (pace != Pace::Frames) {
    emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, static_cast<int>(intervalOf(pace) * 1000));
    return;
  }
  emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
  // Outside a frame the timer is still pending: start afresh on the next animation frame.
  if (!loop.inFrame) {
    emscripten_pause_main_loop();
    emscripten_resume_main_loop();
  }
}

/// The pace after a frame: animation frames while anything moves, then the idle rates.
Pace paceAfterFrame(BrowserLoop& loop) {
  if (!loop.window.idle()) return Pace::Frames;
  const double now = WindowBackend::now();
  if (loop.pace == Pace::Frames) loop.stillSince = now;
  return now - loop.stillSince >= kDeepIdleAfter ? Pace::DeepIdle : Pace::Idle;
}

/// SDL's event watch hears every event as it comes. An event ends the idle pace. A hidden page gets
/// no animation frames, so its pause must not wait for the next one: the page hiding (another tab,
/// the home screen, the phone locked) pauses the game at once, as a minimised window does (its
/// profile notes the time, for the lives).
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
  if (wakes(*e)) setPace(*loop, Pace::Frames);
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

bool frameDue(const BrowserLoop& loop, WindowBackend::Events events) {
  double since = WindowBackend::now() - loop.window.lastFrameStart();
  if (since < WindowBackend::kActiveInterval - kSlack) return false;
  // An event is answered at once; a still screen waits for the idle beat.
  return events == WindowBackend::Events::Some || !loop.window.idle() ||
         since >= intervalOf(loop.pace) - kSlack;
}

void animationFrame(void* arg) {
  auto* loop = static_cast<BrowserLoop*>(arg);
  loop->inFrame = true;
  WindowBackend::Events events = loop->window.pollEvents(loop->engine);
  bool done = events == WindowBackend::Events::Quit;
  if (!done && frameDue(*loop, events)) done = loop->window.runFrame(loop->engine, loop->limits, loop->stats);
  loop->inFrame = false;
  if (!done) {
    setPace(*loop, paceAfterFrame(*loop));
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
  if (g_running && g_running->onProgress) g_running->onProgress(g_running->stats);
}
