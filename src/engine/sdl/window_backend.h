#pragma once
// The desktop window: a resizable, high-DPI aware SDL window with a vsynced
// renderer (accelerated, else software). Feeds mouse, touch and the back key
// (Escape, AC Back) to the engine's input, keeps the screen size equal to the
// renderer's output in pixels, and forwards focus and minimise as focus/pause.

#include "engine/math.h"
#include "engine/sdl/run_loop.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine::sdl {

class SceneRenderer;

struct WindowSettings {
  int width = 540;
  int height = 960;
  std::string title = "hexpop";
  /// Where the renderer finds its fonts.
  std::string fontDir;
  /// Off while a replay drives the pointer, so the live mouse cannot disturb it.
  bool livePointer = true;
};

class WindowBackend {
 public:
  explicit WindowBackend(WindowSettings settings);
  ~WindowBackend();
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  /// Opens the window; false (one log line) when no window can be made.
  bool open();
  /// Runs frames with the real elapsed time until a limit or a quit.
  RunStats run(Engine& engine, const RunLimits& limits);

  /// Renderer output in pixels (0×0 before open()).
  int pixelWidth() const { return pixelW_; }
  int pixelHeight() const { return pixelH_; }

 private:
  /// False when the event asks to quit.
  bool handle(Engine& engine, const SDL_Event& e);
  void updateOutputSize(Engine& engine);
  void pace(uint64_t frameStart, double freq);
  /// Window coordinates (top-left origin, points) to screen pixels (bottom-left origin).
  Vec2 toScreen(int x, int y) const;

  WindowSettings settings_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
  int pixelW_ = 0, pixelH_ = 0;
  bool videoStarted_ = false;
  bool vsync_ = false;
};

}  // namespace engine::sdl
