#include "engine/sdl/window_backend.h"

#include "engine/audio/audio_device.h"
#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/render/screen_capture.h"
#include "engine/sdl/save_png.h"
#include "engine/sdl/scene_renderer.h"

#include <SDL.h>

#include <chrono>

namespace engine::sdl {

namespace {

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

}  // namespace

WindowBackend::WindowBackend(WindowSettings settings) : settings_(std::move(settings)) {}

WindowBackend::~WindowBackend() {
  scene_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool WindowBackend::open() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log::error("window", "cannot start the video system: {}", SDL_GetError());
    return false;
  }
  videoStarted_ = true;
  window_ =
      SDL_CreateWindow(settings_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       settings_.width, settings_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    log::error("window", "cannot open a window: {}", SDL_GetError());
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) {
    log::info("window", "no accelerated renderer ({}); drawing in software", SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    log::error("window", "cannot make a renderer: {}", SDL_GetError());
    return false;
  }
  SDL_RendererInfo info;
  vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  scene_ = std::make_unique<SceneRenderer>(renderer_, settings_.fontDir);
  SDL_GetRendererOutputSize(renderer_, &pixelW_, &pixelH_);
  return true;
}

void WindowBackend::updateOutputSize(Engine& engine) {
  SDL_GetRendererOutputSize(renderer_, &pixelW_, &pixelH_);
  engine.setScreenSize({static_cast<float>(pixelW_), static_cast<float>(pixelH_)});
}

Vec2 WindowBackend::toScreen(int x, int y) const {
  int winW = 0, winH = 0;
  SDL_GetWindowSize(window_, &winW, &winH);
  // High-DPI: the window speaks in points, the screen in pixels.
  float sx = winW > 0 ? static_cast<float>(pixelW_) / winW : 1.0f;
  float sy = winH > 0 ? static_cast<float>(pixelH_) / winH : 1.0f;
  return {x * sx, pixelH_ - y * sy};
}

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
      if (e.motion.which != SDL_TOUCH_MOUSEID) in.pointerMoved(toScreen(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches arrive as finger events; their mouse copies would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || !settings_.livePointer) break;
      int b = engineButton(e.button.button);
      if (b < 0) break;
      Vec2 p = toScreen(e.button.x, e.button.y);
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
      Vec2 p{e.tfinger.x * pixelW_, (1.0f - e.tfinger.y) * pixelH_};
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
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
  return true;
}

void WindowBackend::pace(uint64_t frameStart, double freq) {
  // Without vsync the loop would spin; hold it near 60 frames a second.
  double spentMs = (SDL_GetPerformanceCounter() - frameStart) * 1000.0 / freq;
  if (spentMs < 16.0) SDL_Delay(static_cast<uint32_t>(16.0 - spentMs));
}

RunStats WindowBackend::run(Engine& engine, const RunLimits& limits) {
  RunStats stats;
  if (!renderer_) return stats;
  updateOutputSize(engine);
  auto wallStart = std::chrono::steady_clock::now();
  uint64_t last = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  bool running = true;
  auto draw = [&] { scene_->draw(engine, pixelW_, pixelH_); };
  while (running) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (!handle(engine, e)) running = false;
    if (!running) break;
    uint64_t now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>((now - last) / freq);
    last = now;

    auto frameStart = std::chrono::steady_clock::now();
    engine.frame(dt, draw);
    stats.frameMs.push_back(millisSince(frameStart));
    engine.audio().tick(dt);
    ++stats.frames;
    bool done = (limits.frames > 0 && stats.frames >= limits.frames) || quitRequested(engine);
    if (auto capture = engine.service<ScreenCapture>().take()) {
      bool saved = savePng(renderer_, pixelW_, pixelH_, capture->png.string());
      if (capture->done) capture->done(saved);
    }
    if (done && !limits.screenshot.empty())
      stats.screenshotOk = savePng(renderer_, pixelW_, pixelH_, limits.screenshot);
    SDL_RenderPresent(renderer_);
    if (done) running = false;
    if (!vsync_) pace(now, freq);
  }
  stats.simSeconds = engine.time().time;
  stats.wallSeconds = millisSince(wallStart) / 1000.0;
  return stats;
}

}  // namespace engine::sdl
