// The play area in windows of any shape: where it sits, what the bars show, and pointers mapped
// through the same transform (also through a real window resized while it runs).

#include "engine/render/viewport.h"

#include "scene_fixture.h"

#include "engine/sdl/window_backend.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

using engine::Rect;
using engine::Vec2;
using engine::Viewport;

// The camera every case uses: half-height 7 at the origin, so a 9:16 play area shows
// 7 × 9/16 to each side.
constexpr float kHalfH = 7, kHalfW = 7 * 9.0f / 16;

struct Window {
  Vec2 size;
  Rect area;  // the play area, window pixels, y up
};

const Window kWindows[] = {
    {{540, 960}, {{0, 0}, {540, 960}}},        // the reference shape fills the window
    {{360, 800}, {{0, 80}, {360, 720}}},       // taller: bars above and below
    {{1280, 720}, {{437, 0}, {842, 720}}},     // wider: bars at the sides (405 px wide)
    {{1000, 1000}, {{218, 0}, {781, 1000}}},   // square (563 px wide after rounding)
    {{1080, 2340}, {{0, 210}, {1080, 2130}}},  // a long phone
};

TEST(Viewport, ThePlayAreaIsTheLargestOfItsShapeThatFitsCentred) {
  for (const Window& w : kWindows) {
    Viewport v = Viewport::fit(w.size);
    EXPECT_EQ(v.area, w.area) << w.size.x << "x" << w.size.y;
    EXPECT_EQ(v.letterboxed(), w.area.size() != w.size);
  }
  // Degenerate windows still give a play area inside them.
  Viewport one = Viewport::fit({1, 1});
  EXPECT_EQ(one.area, (Rect{{0, 0}, {1, 1}}));
}

TEST(Viewport, APointerAtACornerOfThePlayAreaIsTheSameWorldPointInWindowsOfEveryShape) {
  struct Corner {
    float fx, fy;  // which corner: 0 left/bottom, 1 right/top
  };
  const Corner corners[] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
  for (const Window& w : kWindows) {
    render_test::Scene s;
    s.camera->orthographicSize = kHalfH;
    s.engine.setWindowSize(w.size);
    EXPECT_EQ(s.engine.screenSize(), w.area.size());
    for (const Corner& c : corners) {
      // As the window system gives it: top-left origin, y down.
      Vec2 windowPx{w.area.min.x + c.fx * w.area.width(), w.size.y - (w.area.min.y + c.fy * w.area.height())};
      s.engine.input().buttonPressed(0, s.engine.viewport().fromTopDown(windowPx));
      s.frame();
      Vec2 world = s.camera->screenToWorld(s.engine.input().pointer());
      Vec2 expected{(2 * c.fx - 1) * kHalfW, (2 * c.fy - 1) * kHalfH};
      // Within a pixel: the rounded play area may differ from 9:16 by less than one.
      float px = 1 / s.camera->pixelsPerUnit();
      EXPECT_NEAR(world.x, expected.x, px) << w.size.x << "x" << w.size.y << " corner " << c.fx << c.fy;
      EXPECT_NEAR(world.y, expected.y, px) << w.size.x << "x" << w.size.y << " corner " << c.fx << c.fy;
    }
    // The window's own top-left corner lies in a bar (or on the play area's corner): never inside.
    s.engine.input().pointerMoved(s.engine.viewport().fromTopDown({0, 0}));
    s.frame();
    Vec2 world = s.camera->screenToWorld(s.engine.input().pointer());
    EXPECT_LE(world.x, -kHalfW + 1e-3f);
    EXPECT_GE(world.y, kHalfH - 1e-3f);
  }
}

// Records the world point of every press, as game code reads it.
class PressRecorder final : public engine::Component {
 public:
  std::vector<Vec2> presses;
  void update() override {
    if (!engine().input().mouseDown(0)) return;
    if (auto* cam = engine::Camera::main(engine()))
      presses.push_back(cam->screenToWorld(engine().input().pointer()));
  }
};

void pushClick(SDL_Window* window, int x, int y) {
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
}

/// A finger pressed and lifted at (x, y), fractions of the window from its top left, as SDL's
/// video drivers send it (SDL's renderer then makes it a fraction of its own viewport).
void pushTap(SDL_Window* window, float x, float y) {
  for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.windowID = SDL_GetWindowID(window);
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 7;
    e.tfinger.x = x;
    e.tfinger.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
}

/// RGB of the PNG's pixel (x, y from the top left).
std::array<int, 3> pixelOf(const std::string& png, int x, int y) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return {-1, -1, -1};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
  std::array<int, 3> rgb{p[0], p[1], p[2]};
  SDL_FreeSurface(rgba);
  return rgb;
}

TEST(Viewport, AWindowResizedWhileItRunsLetterboxesThePlayAreaAndMapsPressesThroughIt) {
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);  // ./test sets it too
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("hexpop_viewport_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);

  engine::sdl::WindowBackend window({360, 800, "viewport", std::string(HEXPOP_ASSET_DIR) + "/fonts", true,
                                     engine::sdl::RendererChoice::Software});
  ASSERT_TRUE(window.open());
  render_test::Scene s;
  s.camera->orthographicSize = kHalfH;
  s.camera->background = engine::Color::fromHex(0x0000ff);
  // White wherever the world shows, so the bars (the camera's colour) stand out.
  s.sprite("white", engine::Image(2, 2, engine::Color::white())).transform().setLocalScale({20, 20});
  auto& recorder = s.engine.createObject("recorder").addComponent<PressRecorder>();

  struct Step {
    Vec2 window;
    Vec2 corner;     // the play area's top-left corner in window points (y down)
    Vec2 bar, play;  // a pixel in a bar and one in the play area (y down)
  };
  const Step steps[] = {
      {{360, 800}, {0, 80}, {180, 40}, {180, 400}},
      {{1280, 720}, {437, 0}, {200, 360}, {640, 360}},  // resized while running
  };
  for (const Step& step : steps) {
    SDL_SetWindowSize(window.sdlWindow(), static_cast<int>(step.window.x), static_cast<int>(step.window.y));
    pushClick(window.sdlWindow(), static_cast<int>(step.corner.x), static_cast<int>(step.corner.y));
    std::string png = (dir / "shot.png").string();
    engine::RunStats stats = window.run(s.engine, {3, png});
    ASSERT_TRUE(stats.screenshotOk);
    EXPECT_EQ(s.engine.viewport().window, step.window);

    ASSERT_FALSE(recorder.presses.empty());
    Vec2 world = recorder.presses.back();
    EXPECT_NEAR(world.x, -kHalfW, 0.03f) << step.window.x << "x" << step.window.y;
    EXPECT_NEAR(world.y, kHalfH, 0.03f) << step.window.x << "x" << step.window.y;
    EXPECT_EQ(pixelOf(png, static_cast<int>(step.bar.x), static_cast<int>(step.bar.y)),
              (std::array<int, 3>{0, 0, 255}))
        << "a bar of the background's colour";
    EXPECT_EQ(pixelOf(png, static_cast<int>(step.play.x), static_cast<int>(step.play.y)),
              (std::array<int, 3>{255, 255, 255}))
        << "the world inside the play area";
  }
  EXPECT_EQ(recorder.presses.size(), 2u);
  std::filesystem::remove_all(dir);
}

TEST(Viewport, AFingerInALetterboxedWindowMapsThroughThePlayAreaAsAPressDoes) {
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
  engine::sdl::WindowBackend window({360, 800, "viewport", std::string(HEXPOP_ASSET_DIR) + "/fonts", true,
                                     engine::sdl::RendererChoice::Software});
  ASSERT_TRUE(window.open());
  render_test::Scene s;
  s.camera->orthographicSize = kHalfH;
  auto& recorder = s.engine.createObject("recorder").addComponent<PressRecorder>();
  window.run(s.engine, {2, {}});  // a drawn frame leaves SDL's viewport on the play area (0, 80, 360, 640)

  struct Tap {
    Vec2 at;     // window fractions, top-down
    Vec2 world;  // where the game sees it
  } taps[] = {
      {{0, 0.1f}, {-kHalfW, kHalfH}},  // the play area's top-left corner
      {{1, 0.9f}, {kHalfW, -kHalfH}},  // its bottom-right corner
      {{0.5f, 0.5f}, {0, 0}},          // the centre
      {{0.25f, 0.7f}, {-kHalfW / 2, -kHalfH / 2}},
  };
  for (const Tap& tap : taps) {
    pushTap(window.sdlWindow(), tap.at.x, tap.at.y);
    window.run(s.engine, {2, {}});
    ASSERT_FALSE(recorder.presses.empty());
    EXPECT_NEAR(recorder.presses.back().x, tap.world.x, 0.03f) << tap.at.x << ", " << tap.at.y;
    EXPECT_NEAR(recorder.presses.back().y, tap.world.y, 0.03f) << tap.at.x << ", " << tap.at.y;
  }
  EXPECT_EQ(recorder.presses.size(), std::size(taps));
}

}  // namespace
