#pragma once

#include "engine/art/image.h"
// The desktop window: a resizable, high-DPI aware SDL window. Feeds mouse, touch and the back
// key (Escape, AC Back) to the engine's input in the play area's pixels, keeps the engine's
// window size equal to the renderer's output in pixels (the play area letterboxed in it,
// Viewport), and forwards focus and minimise as focus/pause.
//
// Frames are paced by a timer of our own: at most 60 a second, 20 once nothing has changed on
// screen for half a second; an event wakes the loop at once. A frame whose picture is the one
// already shown is neither drawn nor presented. Once the engine has nothing due either
// (Engine::restFor), the loop rests: no frame until an event, until an idle frame before the next
// routine or delayed call is due, or for a second at most; the frame ending the rest carries its
// time. Under SDL's software renderer only the changed rectangles are drawn and sent.

#include "engine/math.h"
#include "engine/sdl/run_loop.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Rect;
union SDL_Event;

namespace engine::sdl {

class SceneRenderer;

/// Which SDL renderer draws the window. Auto takes the accelerated one unless the OpenGL driver
/// draws in software (llvmpipe and friends), where SDL's own software renderer is far cheaper.
enum class RendererChoice { Auto, Gpu, Software };

struct WindowSettings {
  int width = 540;
  int height = 960;
  std::string title = "hexpop";
  /// Where the renderer finds its fonts.
  std::string fontDir;
  /// Off while a replay drives the pointer, so the live mouse cannot disturb it.
  bool livePointer = true;
  RendererChoice renderer = RendererChoice::Auto;
  /// The window's icon in the title bar and the task switcher; empty for SDL's own.
  Image icon{};
};

class WindowBackend {
 public:
  explicit WindowBackend(WindowSettings settings);
  ~WindowBackend();
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  /// Makes the window (hidden until its first frame is drawn); false (one log line) when no
  /// window can be made, also when there is no display and SDL would only draw offscreen.
  bool open();
  /// Runs frames with the real elapsed time until a limit or a quit.
  /// `onProgress` (may be empty) is called with the figures so far at each SIGUSR1.
  RunStats run(Engine& engine, const RunLimits& limits, const ProgressReport& onProgress = {});

  /// The same loop in pieces, for a host that calls us once per frame (a browser's animation
  /// frames): beginRun, then each time pollEvents and, when a frame is due, runFrame until it
  /// says the run is done; endRun fills in the times.
  enum class Events { None, Some, Quit };
  void beginRun(Engine& engine, RunStats& stats);
  /// Handles every waiting event.
  Events pollEvents(Engine& engine);
  /// Runs one frame with the time elapsed since the last; true when the run is done.
  bool runFrame(Engine& engine, const RunLimits& limits, RunStats& stats);
  /// The frame itself, `elapsed` seconds after the last (tests keep their own time with it).
  bool stepFrame(Engine& engine, double elapsed, const RunLimits& limits, RunStats& stats);
  /// After a frame: how long the loop may now go without one (0: not at all), as `run` rests; the
  /// next runFrame then carries the whole rest.
  double beginRest(const Engine& engine);
  /// An event ends the rest early: its time passes in a frame of its own, so the event and what it
  /// starts do not leap over the rest. Does nothing when not resting; true when the run is done.
  bool endRest(Engine& engine, const RunLimits& limits, RunStats& stats);
  bool resting() const { return rest_ > 0; }
  /// Seconds after the last frame's start that a still screen's next frame is due: the idle beat,
  /// or the end of the rest.
  double stillWait() const { return rest_ > kIdleInterval ? rest_ : kIdleInterval; }
  /// The rectangles the last presented frame sent to the screen (window pixels, y down).
  const std::vector<SDL_Rect>& presentedRects() const { return presented_; }
  void endRun(Engine& engine, RunStats& stats);
  /// Nothing has changed on screen for a while: frames may come at the idle rate.
  bool idle() const { return stillFrames_ >= kStillFramesBeforeIdle; }
  /// Seconds (performance counter) when the last frame started.
  double lastFrameStart() const { return lastFrame_; }
  static double now();

  static constexpr double kActiveInterval = 1.0 / 60;
  static constexpr double kIdleInterval = 1.0 / 20;
  /// The longest rest: what counts time in its frame updates alone (a clock's label) is never
  /// more than this late.
  static constexpr double kMaxRest = 1.0;
  /// Frames in a row that changed nothing (half a second) before the loop slows to the idle rate.
  static constexpr int kStillFramesBeforeIdle = 30;

  /// Renderer output in pixels (0×0 before open()).
  int pixelWidth() const { return pixelW_; }
  int pixelHeight() const { return pixelH_; }
  /// The SDL window (tests that resize it); null before open().
  SDL_Window* sdlWindow() const { return window_; }
  /// The renderer's name ("software", "opengl", ...); empty before open().
  const std::string& rendererName() const { return rendererName_; }

 private:
  /// False when the event asks to quit.
  bool handle(Engine& engine, const SDL_Event& e);
  void updateOutputSize(Engine& engine);
  bool makeRenderer();
  /// Sleeps until the next frame is due, handling events meanwhile; false on a quit.
  bool waitForFrame(Engine& engine, const RunLimits& limits, const ProgressReport& onProgress,
                    RunStats& stats);
  /// Seconds the loop may sleep before the next frame, 0 when it must not rest.
  double restFor(const Engine& engine) const;
  void present(RunStats& stats);
  /// A finger's position (a fraction of SDL's render viewport) in window pixels, top-down.
  Vec2 fingerPixel(float x, float y) const;
  /// Window coordinates (top-left origin, points) to the play area's pixels (bottom-left origin).
  Vec2 toScreen(const Engine& engine, float x, float y) const;

  WindowSettings settings_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
  std::string rendererName_;
  int pixelW_ = 0, pixelH_ = 0;
  bool videoStarted_ = false;
  bool shown_ = false;
  /// The next frame draws even an unchanged picture (exposed, resized, restored).
  bool redraw_ = true;
  /// The renderer draws into the window's surface (software): frames send only their changes.
  bool surfaceWindow_ = false;
  std::vector<SDL_Rect> presented_;
  /// Seconds (performance counter) of the last frame's start, and when the next is due.
  double lastFrame_ = 0;
  double nextFrame_ = 0;
  /// Frames in a row that drew nothing.
  int stillFrames_ = 0;
  /// Seconds of the rest before the next frame (0: none): that frame takes all of the time since
  /// the last.
  double rest_ = 0;
  /// No frame was drawn since the heap's free pages last went back.
  bool heapTrimmed_ = true;
  /// The frame that ended a rest reached the run's end.
  bool finished_ = false;
  std::chrono::steady_clock::time_point wallStart_;
};

}  // namespace engine::sdl
