// What a software-drawn window sends to the screen: only the rectangles that changed, with the
// very pixels of a picture drawn whole, and nothing at all while the screen holds still.

#include "engine/art/sprite_toolkit.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sdl/run_loop.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/window_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Image;
using engine::Vec2;

constexpr int kW = 270, kH = 480;  // the play area's shape: no bars
constexpr float kPixelsPerUnit = kH / 4.0f;
const std::string kFonts = std::string(HEXPOP_ASSET_DIR) + "/fonts";

struct Window {
  engine::sdl::WindowBackend backend{
      {kW, kH, "presented pixels", kFonts, true, engine::sdl::RendererChoice::Software}};
  engine::Engine engine;
  engine::RunStats stats;
  engine::SpriteRenderer* shot = nullptr;

  bool open() {
    if (!backend.open()) return false;
    auto& cam = engine.createObject("Main Camera");
    cam.setTag("MainCamera");
    auto& camera = cam.addComponent<engine::Camera>();
    camera.orthographicSize = 2;
    camera.background = Color::fromHex(0x102040);
    // A stretched background, a field of balls apart from each other, a label and one shot.
    sprite("background", Image(9, 16, Color::fromHex(0x305080)), {}, 0).transform().setLocalScale({30, 30});
    for (int i = 0; i < 12; ++i)
      sprite("ball", engine::disc(24, Color::fromHex(0xe04040, 0.9f)),
             {-0.9f + 0.6f * static_cast<float>(i % 4), 1.6f - 0.5f * static_cast<float>(i / 4)}, 1);
    shot = &sprite("shot", engine::softDot(30, Color::fromHex(0x40e040)), {0, -1.2f}, 2);
    auto& canvas = engine.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    auto& label = engine.createObject("Score", &canvas).addComponent<engine::UIText>("1200");
    label.size = {300, 80};
    label.fontSize = 40;
    label.gameObject().transform().setLocalPosition({0, 400});
    backend.beginRun(engine, stats);
    return true;
  }
  engine::SpriteRenderer& sprite(const std::string& name, Image img, Vec2 pos, int order) {
    auto& o = engine.createObject(name);
    o.transform().setPosition(pos);
    auto& r = o.addComponent<engine::SpriteRenderer>(engine::Sprite::make(std::move(img), 40, name));
    r.sortingOrder = order;
    return r;
  }
  void frame() { backend.stepFrame(engine, 1.0 / 60, {}, stats); }

  /// The window's pixels equal those of the same scene drawn whole in the window's format.
  bool showsWholePicture() {
    SDL_Surface* shown = SDL_GetWindowSurface(backend.sdlWindow());
    SDL_Surface* ref = SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, shown->format->format);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(ref);
    bool same = true;
    {
      engine::sdl::SceneRenderer whole(r, kFonts, ref->format->format);
      whole.draw(engine);
      SDL_RenderPresent(r);
      for (int y = 0; y < shown->h && same; ++y)
        same = std::memcmp(static_cast<const Uint8*>(shown->pixels) + y * shown->pitch,
                           static_cast<const Uint8*>(ref->pixels) + y * ref->pitch, shown->w * 4) == 0;
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(ref);
    return same;
  }
  /// The shot's square on the window (y down), as its sprite covers it.
  SDL_Rect shotBox() const {
    Vec2 p = shot->transform().position();
    const float half = 30.0f / 40 * kPixelsPerUnit / 2;
    float cx = kW / 2.0f + p.x * kPixelsPerUnit, cy = kH / 2.0f - p.y * kPixelsPerUnit;
    return {static_cast<int>(cx - half), static_cast<int>(cy - half), static_cast<int>(2 * half) + 1,
            static_cast<int>(2 * half) + 1};
  }
};

bool inside(const SDL_Rect& r, const SDL_Rect& around) {
  return r.x >= around.x && r.y >= around.y && r.x + r.w <= around.x + around.w &&
         r.y + r.h <= around.y + around.h;
}

SDL_Rect grown(SDL_Rect r, int by) {
  return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

TEST(PresentedPixels, OneMovedBallSendsOnlyItsOldAndNewPlaceAndAStillScreenSendsNothing) {
  Window w;
  ASSERT_TRUE(w.open()) << SDL_GetError();
  ASSERT_EQ(w.backend.rendererName(), "software");
  w.frame();
  EXPECT_EQ(w.stats.pixelsPresented, static_cast<long>(kW) * kH) << "the first frame is sent whole";
  EXPECT_TRUE(w.showsWholePicture());

  // Ten seconds with nothing moving: not a pixel drawn or sent.
  const long drawn = w.stats.framesDrawn, sent = w.stats.pixelsPresented;
  for (int i = 0; i < 600; ++i) w.frame();
  EXPECT_EQ(w.stats.framesDrawn, drawn);
  EXPECT_EQ(w.stats.pixelsPresented, sent);

  // The shot moves a few times, by whole and by odd pixels; each frame sends what lies around its
  // old and new place, and the window shows what drawing everything would.
  const Vec2 steps[] = {{0.1f, 0.05f}, {0.013f, 0.2f}, {-0.3f, 0.0f}, {0.0f, -0.07f}};
  for (Vec2 step : steps) {
    SCOPED_TRACE(testing::Message() << "step " << step.x << ", " << step.y);
    const SDL_Rect before = w.shotBox();
    w.shot->transform().translate(step);
    const SDL_Rect after = w.shotBox();
    const long sentBefore = w.stats.pixelsPresented;
    w.frame();
    SDL_Rect around;
    SDL_UnionRect(&before, &after, &around);
    around = grown(around, 4);  // the bounds' slack and rounding
    long area = 0;
    ASSERT_FALSE(w.backend.presentedRects().empty());
    for (const SDL_Rect& r : w.backend.presentedRects()) {
      EXPECT_TRUE(inside(r, around)) << "a rectangle " << r.x << "," << r.y << " " << r.w << "x" << r.h
                                     << " away from the shot";
      area += static_cast<long>(r.w) * r.h;
    }
    EXPECT_EQ(w.stats.pixelsPresented - sentBefore, area) << "the counter adds what was sent";
    EXPECT_LE(area, static_cast<long>(around.w) * around.h);
    EXPECT_LT(area * 6, static_cast<long>(kW) * kH) << "a moved ball sends a small part of the window";
    EXPECT_TRUE(w.showsWholePicture());
  }

  // A changed label is sent alone too, and then all is still again.
  w.engine.find("Canvas/Score")->getComponent<engine::UIText>()->text = "1210";
  w.frame();
  EXPECT_TRUE(w.showsWholePicture());
  const long afterLabel = w.stats.pixelsPresented;
  for (int i = 0; i < 600; ++i) w.frame();
  EXPECT_EQ(w.stats.pixelsPresented, afterLabel);
}

}  // namespace
