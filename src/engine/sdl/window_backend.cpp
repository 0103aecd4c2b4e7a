#include "engine/sdl/window_backend.h"

#include "engine/audio/audio_device.h"
#include "engine/engine.h"
#include "engine/platform/heap.h"
#include "engine/platform/log.h"
#include "engine/platform/process_uptime.h"
#include "engine/render/screen_capture.h"
#include "engine/sdl/save_png.h"
#include "engine/sdl/scene_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <utility>

namespace engine::sdl {

namespace {

// Buttons with no engine number give -1, which handle() drops.
int engineButton(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

double millisSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The frequency is fixed while the program runs, so it is read once. Only differences between two
// results mean anything.
double seconds() {
  static const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  return static_cast<double>(SDL_GetPerformanceCounter()) / freq;
}

// A signal handler may portably write only this type of flag, so the handler just sets it and
// waitForFrame() does the reporting.
volatile std::sig_atomic_t g_progressAsked = 0;

extern "C" void onProgressSignal(int) {
  g_progressAsked = 1;
}

/// SIGUSR1 asks for the figures so far while the run lasts.
class ProgressSignal {
 public:
  // Clears a request left over from an earlier run. The old handler is kept so the destructor can
  // put it back.
  ProgressSignal() : previous_(std::signal(SIGUSR1, onProgressSignal)) { g_progressAsked = 0; }
  ~ProgressSignal() { std::signal(SIGUSR1, previous_); }
  ProgressSignal(const ProgressSignal&) = delete;
  ProgressSignal& operator=(const ProgressSignal&) = delete;

 private:
  void (*previous_)(int);
};

constexpr const char* kNoDisplay =
    "no display found (DISPLAY is not set); to run without a window use --headless";

/// The display the environment names, for the line that says it cannot be reached.
std::string namedDisplay() {
  if (const char* wayland = SDL_getenv("WAYLAND_DISPLAY"); wayland && *wayland)
    return fmt::format("the Wayland display '{}'", wayland);
  const char* x = SDL_getenv("DISPLAY");
  return fmt::format("the display '{}'", x ? x : "");
}

/// With only DISPLAY set, X11 is what the environment names: SDL's Wayland probe, tried first,
/// would print a stray line of its own, and a display that cannot be reached would end in the
/// offscreen driver instead of saying so.
void preferNamedDisplay() {
#ifdef __linux__
  const char* x = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  if (!SDL_getenv("SDL_VIDEODRIVER") && x && *x && !(wayland && *wayland))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
}

void setIcon(SDL_Window* window, const Image& icon) {
  if (icon.empty()) return;
  // SDL copies the pixels, so wrapping the picture's own bytes is safe.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.data()), icon.width(), icon.height(), 32,
                                         icon.pitch(), SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

/// The game reads no typed text, so X's input method needs no compose table: reading the
/// locale's (thousands of lines) was a fifth of the start screen's time before its first frame.
/// A table the player named is kept.
void skipComposeTable() {
#ifdef __linux__
  if (!SDL_getenv("XCOMPOSEFILE")) SDL_setenv("XCOMPOSEFILE", "/dev/null", 0);
#endif
}

/// Checked before SDL starts: its Wayland probe would print a stray line of its own.
bool noDisplayNamed() {
#ifdef __linux__
  auto unset = [](const char* name) {
    const char* value = SDL_getenv(name);
    return !value || !*value;
  };
  return unset("SDL_VIDEODRIVER") && unset("DISPLAY") && unset("WAYLAND_DISPLAY");
#else
  return false;
#endif
}

// Needs the video system started, since before that SDL has no current driver and the answer would
// be false.
bool onlyDrawsOffscreen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  bool offscreen = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  // Asked for by name (tests, tools), an offscreen driver is what the caller wants.
  return offscreen && !SDL_getenv("SDL_VIDEODRIVER");
}

/// False only where we can tell there is no graphics device at all (Linux without any GPU
/// device node): its OpenGL could only draw in software.
bool mayHaveGpu() {
#ifdef __linux__
  // With an error code, exists() reports a failed lookup as absent instead of throwing.
  std::error_code ec;
  for (const char* node : {"/dev/dri", "/dev/nvidiactl", "/dev/dxg"})
    if (std::filesystem::exists(node, ec)) return true;
  return false;
#else
  return true;
#endif
}

/// The OpenGL renderer string names a software rasteriser (Mesa's llvmpipe, softpipe, swrast).
bool glDrawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  std::string lower(reinterpret_cast<const char*>(name));
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software"})
    if (lower.find(soft) != std::string::npos) {
      log::debug("window", "OpenGL draws in software ({}); using SDL's software renderer", lower);
      return true;
    }
  return false;
}

}  // namespace

WindowBackend::WindowBackend(WindowSettings settings) : settings_(std::move(settings)) {}

// The order matters: the scene renderer uses renderer_ without owning it, and the renderer draws
// into the window, so each goes before what it depends on. The checks let this clean up after an
// open() that stopped halfway.
WindowBackend::~WindowBackend() {
  scene_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool WindowBackend::open() {
  if (noDisplayNamed()) {
    log::error("window", kNoDisplay);
    return false;
  }
  preferNamedDisplay();
  skipComposeTable();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log::error("window", "cannot reach {} ({}); to run without a window use --headless", namedDisplay(),
               SDL_GetError());
    return false;
  }
  videoStarted_ = true;
  if (onlyDrawsOffscreen()) {
    log::error("window", "cannot reach {}; to run without a window use --headless", namedDisplay());
    return false;
  }
  // Hidden until the first frame is drawn, so the window never shows black.
  window_ = SDL_CreateWindow(settings_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             settings_.width, settings_.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window_) {
    log::error("window", "cannot open a window: {}", SDL_GetError());
    return false;
  }
  setIcon(window_, settings_.icon);
  if (!makeRenderer()) return false;
  scene_ = std::make_unique<SceneRenderer>(renderer_, settings_.fontDir);
  SDL_GetRendererOutputSize(renderer_, &pixelW_, &pixelH_);
  return true;
}

bool WindowBackend::makeRenderer() {
  RendererChoice choice = settings_.renderer;
  if (choice == RendererChoice::Auto && !mayHaveGpu()) {
    log::debug("window", "no graphics device; using SDL's software renderer");
    choice = RendererChoice::Software;
  }
  if (choice != RendererChoice::Software) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) log::debug("window", "no accelerated renderer ({}); drawing in software", SDL_GetError());
    if (renderer_ && choice == RendererChoice::Auto && glDrawsInSoftware(renderer_)) {
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
    }
  }
  if (!renderer_) {
    // Else SDL shows the software picture through an OpenGL texture, which is the very
    // cost the software renderer is here to avoid.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    log::error("window", "cannot make a renderer: {}", SDL_GetError());
    return false;
  }
  SDL_RendererInfo info;
  rendererName_ = SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "unknown";
  // SDL's software renderer draws into the window's own surface, which we show piece by piece.
  surfaceWindow_ = rendererName_ == "software";
  return true;
}
void WindowBackend::updateOutputSize(Engine& engine) {
  SDL_GetRendererOutputSize(renderer_, &pixelW_, &pixelH_);
  engine.setWindowSize({static_cast<float>(pixelW_), static_cast<float>(pixelH_)});
}

// With a 540 point wide window and 1080 pixels of output, sx is 2 and x = 100 becomes 200;
// fromTopDown then maps that into the play area. A window size of zero falls back to a scale of 1.
Vec2 WindowBackend::toScreen(const Engine& engine, float x, float y) const {
  int winW = 0, winH = 0;
  SDL_GetWindowSize(window_, &winW, &winH);
  // High-DPI: the window speaks in points, the screen in pixels.
  float sx = winW > 0 ? static_cast<float>(pixelW_) / winW : 1.0f;
  float sy = winH > 0 ? static_cast<float>(pixelH_) / winH : 1.0f;
  return engine.viewport().fromTopDown({x * sx, y * sy});
}

Vec2 WindowBackend::fingerPixel(float x, float y) const {
  // SDL's renderer hands fingers over as fractions of its viewport (the play area, once a frame
  // set it there), not of the window; that viewport is still the one SDL used, since no frame
  // draws between an event's arrival and its handling.
  SDL_Rect v{0, 0, pixelW_, pixelH_};
  SDL_Rect set;
  SDL_RenderGetViewport(renderer_, &set);
  if (set.w > 0 && set.h > 0) v = set;
  return {static_cast<float>(v.x) + x * static_cast<float>(v.w),
          static_cast<float>(v.y) + y * static_cast<float>(v.h)};
}

// SDL's key codes for letters and digits equal their ASCII values, which makes the casts to char
// in handle() lossless. Letters are lower case whether or not Shift is held.
static bool isCharKey(SDL_Keycode k) {
  return (k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9);
}

bool WindowBackend::handle(Engine& engine, const SDL_Event& e) {
  Input& in = engine.input();
  switch (e.type) {
    case SDL_QUIT:  // the close button, and SIGTERM/SIGINT through SDL
      return false;
    case SDL_MOUSEMOTION:
      if (!settings_.livePointer) break;
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        in.pointerMoved(toScreen(engine, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches arrive as finger events; their mouse copies would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || !settings_.livePointer) break;
      int b = engineButton(e.button.button);
      if (b < 0) break;
      Vec2 p = toScreen(engine, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      if (e.type == SDL_MOUSEBUTTONDOWN)
        in.buttonPressed(b, p);
      else
        in.buttonReleased(b, p);
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (!settings_.livePointer || e.wheel.which == SDL_TOUCH_MOUSEID) break;
      float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      in.wheelScrolled({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (!settings_.livePointer) break;
      TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                         : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                  : TouchPhase::Moved;
      Vec2 p = engine.viewport().fromTopDown(fingerPixel(e.tfinger.x, e.tfinger.y));
      in.touchEvent(static_cast<int>(e.tfinger.fingerId), phase, p);
      break;
    }
    case SDL_KEYDOWN:
      if (!e.key.repeat &&
          (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
        in.backKey();
      if (!e.key.repeat && isCharKey(e.key.keysym.sym)) in.keyPressed(static_cast<char>(e.key.keysym.sym));
      break;
    case SDL_KEYUP:
      if (isCharKey(e.key.keysym.sym)) in.keyReleased(static_cast<char>(e.key.keysym.sym));
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      engine.audio().setPaused(true);
      engine.notifyPause(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      engine.audio().setPaused(false);
      engine.notifyPause(false);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          updateOutputSize(engine);
          redraw_ = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
          redraw_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          engine.notifyFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          engine.notifyFocus(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          engine.audio().setPaused(true);
          engine.notifyPause(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          engine.audio().setPaused(false);
          engine.notifyPause(false);
          redraw_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
      if (scene_) scene_->invalidateCache();
      redraw_ = true;
      break;
    case SDL_RENDER_DEVICE_RESET:
      if (scene_) scene_->texturesLost();
      redraw_ = true;
      break;
    default:
      break;
  }
  return true;
}

double WindowBackend::restFor(const Engine& engine) const {
  if (stillFrames_ < kStillFramesBeforeIdle || redraw_ || engine.audio().needsTicks()) return 0;
  // The rest ends an idle frame before anything is due: what comes due then comes in a frame of
  // the usual length, not in the one that carries the rest.
  double rest = std::min(engine.restFor() - kIdleInterval, kMaxRest);
  return rest > kIdleInterval ? rest : 0;
}

double WindowBackend::beginRest(const Engine& engine) {
  rest_ = restFor(engine);
  if (rest_ > 0 && !heapTrimmed_) {
    // What the moving picture freed waits for the next frames that need it; resting, it goes back.
    returnFreeMemory();
    heapTrimmed_ = true;
  }
  return rest_;
}

bool WindowBackend::endRest(Engine& engine, const RunLimits& limits, RunStats& stats) {
  return resting() && runFrame(engine, limits, stats);
}

bool WindowBackend::waitForFrame(Engine& engine, const RunLimits& limits, const ProgressReport& onProgress,
                                 RunStats& stats) {
  bool woken = false;
  // A still screen with nothing due rests: no frame until input, the next routine or delayed
  // call, or a second has passed.
  beginRest(engine);
  for (;;) {
    if (g_progressAsked) {
      g_progressAsked = 0;
      if (onProgress) onProgress(stats);
    }
    // An event is answered on the 60 Hz beat; a still screen wakes at the idle rate.
    bool idle = !woken && stillFrames_ >= kStillFramesBeforeIdle;
    double due = idle ? std::max(nextFrame_, lastFrame_ + stillWait()) : nextFrame_;
    double wait = due - seconds();
    if (wait <= 0) return true;
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(wait * 1000)))) continue;
    // An event ends the rest: its time passes first, and the event comes in a frame of the usual
    // length.
    if (endRest(engine, limits, stats)) finished_ = true;
    do {
      if (!handle(engine, e)) return false;
    } while (SDL_PollEvent(&e));
    woken = true;
  }
}

void WindowBackend::present(RunStats& stats) {
  if (!shown_) {
    SDL_ShowWindow(window_);
    shown_ = true;
    stats.windowShownSeconds = processUptimeSeconds();
  }
  if (surfaceWindow_) {
    // Only the changed rectangles go to the screen.
    SDL_RenderFlush(renderer_);
    presented_ = scene_->changedWindowRects();
    SDL_UpdateWindowSurfaceRects(window_, presented_.data(), static_cast<int>(presented_.size()));
  } else {
    SDL_RenderPresent(renderer_);
    presented_.assign(1, SDL_Rect{0, 0, pixelW_, pixelH_});
  }
  for (const SDL_Rect& r : presented_) stats.pixelsPresented += static_cast<long>(r.w) * r.h;
  if (++stats.framesDrawn == 1) stats.firstFrameSeconds = processUptimeSeconds();
}

double WindowBackend::now() {
  return seconds();
}

WindowBackend::Events WindowBackend::pollEvents(Engine& engine) {
  Events seen = Events::None;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (!handle(engine, e)) return Events::Quit;
    seen = Events::Some;
  }
  return seen;
}

void WindowBackend::beginRun(Engine& engine, RunStats& stats) {
  stats.renderer = rendererName_;
  updateOutputSize(engine);
  wallStart_ = std::chrono::steady_clock::now();
  nextFrame_ = lastFrame_ = seconds();
}

bool WindowBackend::runFrame(Engine& engine, const RunLimits& limits, RunStats& stats) {
  double now = seconds();
  const double elapsed = now - lastFrame_;
  lastFrame_ = now;
  nextFrame_ += kActiveInterval;
  if (nextFrame_ < now) nextFrame_ = now + kActiveInterval;  // fell behind: no catching up
  return stepFrame(engine, elapsed, limits, stats);
}

bool WindowBackend::stepFrame(Engine& engine, double elapsed, const RunLimits& limits, RunStats& stats) {
  const float dt = static_cast<float>(elapsed);
  bool drawn = false;
  auto draw = [&] {
    drawn = scene_->drawChanged(engine, redraw_);
    redraw_ = false;
  };
  auto frameStart = std::chrono::steady_clock::now();
  if (std::exchange(rest_, 0) > 0)
    engine.frameAfterRest(elapsed, draw);
  else
    engine.frame(dt, draw);
  stats.frameMs.push_back(millisSince(frameStart));
  engine.audio().tick(dt);
  ++stats.frames;
  stillFrames_ = drawn ? 0 : stillFrames_ + 1;
  if (drawn) heapTrimmed_ = false;
  bool done = (limits.frames > 0 && stats.frames >= limits.frames) || quitRequested(engine);
  if (auto capture = engine.service<ScreenCapture>().take()) {
    // An unchanged frame left the picture as it was; draw it again to read it back.
    if (!drawn) scene_->redrawLast();
    bool saved = savePng(renderer_, pixelW_, pixelH_, capture->png.string());
    if (capture->done) capture->done(saved);
  }
  if (done && !limits.screenshot.empty()) {
    if (!drawn) scene_->redrawLast();
    stats.screenshotOk = savePng(renderer_, pixelW_, pixelH_, limits.screenshot);
  }
  if (drawn) present(stats);
  return done;
}

void WindowBackend::endRun(Engine& engine, RunStats& stats) {
  stats.simSeconds = engine.time().time;
  stats.wallSeconds = millisSince(wallStart_) / 1000.0;
}

RunStats WindowBackend::run(Engine& engine, const RunLimits& limits, const ProgressReport& onProgress) {
  RunStats stats;
  stats.renderer = rendererName_;
  if (!renderer_) return stats;
  ProgressSignal progressSignal;
  beginRun(engine, stats);
  finished_ = false;
  while (waitForFrame(engine, limits, onProgress, stats))
    if (finished_ || runFrame(engine, limits, stats)) break;
  endRun(engine, stats);
  return stats;
}

}  // namespace engine::sdl
