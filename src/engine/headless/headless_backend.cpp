/*
 * Runs the engine without a window, stepping whole frames back to back until a quit signal, a quit
 * request or the frame limit, and collects timings on the way. Pictures asked for during a frame
 * and the final one both go through saveScreenshot, which draws the scene into a memory surface.
 */
#include "engine/headless/headless_backend.h"

#include "engine/audio/audio_device.h"
#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/process_signals.h"
#include "engine/render/screen_capture.h"
#include "engine/sdl/save_png.h"
#include "engine/sdl/scene_renderer.h"

#include <SDL.h>

#include <chrono>

namespace engine::headless {

namespace {

double millisSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

RunStats run(Engine& engine, const RunLimits& limits, const HeadlessSettings& settings) {
  // The program installs these before its start-up; a run on its own still ends well on SIGTERM.
  QuitSignals signals;
  RunStats stats;
  // Set before the first frame; saveScreenshot later takes its picture size from the viewport's
  // window.
  engine.setWindowSize({static_cast<float>(settings.width), static_cast<float>(settings.height)});
  auto wallStart = std::chrono::steady_clock::now();
  while (!quitSignalReceived()) {
    auto frameStart = std::chrono::steady_clock::now();
    engine.frame(kFrameSeconds);
    // Measured before capture and audio, so neither counts towards the frame's time.
    stats.frameMs.push_back(millisSince(frameStart));
    if (auto capture = engine.service<ScreenCapture>().take()) {
      bool saved = saveScreenshot(engine, settings.fontDir, capture->png.string());
      if (capture->done) capture->done(saved);
    }
    engine.audio().tick(kFrameSeconds);
    ++stats.frames;
    // Tested after the frame: a limit of 3 stops once the third has run, and 0 or less means no
    // limit.
    if ((limits.frames > 0 && stats.frames >= limits.frames) || quitRequested(engine)) break;
  }
  if (quitSignalReceived()) log::info("app", "quit signal received; stopping after frame {}", stats.frames);
  stats.simSeconds = engine.time().time;
  stats.wallSeconds = millisSince(wallStart) / 1000.0;
  if (!limits.screenshot.empty())
    stats.screenshotOk = saveScreenshot(engine, settings.fontDir, limits.screenshot);
  return stats;
}

bool saveScreenshot(Engine& engine, const std::string& fontDir, const std::string& path) {
  const int width = static_cast<int>(engine.viewport().window.x),
            height = static_cast<int>(engine.viewport().window.y);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    log::error("screenshot", "cannot make a {}x{} picture: {}", width, height, SDL_GetError());
    return false;
  }
  bool ok = false;
  if (SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface)) {
    {
      // The inner block destroys the scene renderer while the SDL renderer it was given still
      // exists.
      sdl::SceneRenderer scene(renderer, fontDir, surface->format->format);
      scene.draw(engine);
    }
    ok = sdl::savePng(renderer, width, height, path);
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer);
  } else {
    log::error("screenshot", "no software renderer: {}", SDL_GetError());
  }
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine::headless
