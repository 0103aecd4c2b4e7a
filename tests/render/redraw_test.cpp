// Drawing only what changed: which frames draw, what the cached picture covers, and that a
// picture built from the cache has exactly the pixels of one drawn whole.

#include "scene_fixture.h"

#include "engine/render/pixel_rect.h"
#include "engine/render/redraw_planner.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/ui_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using namespace render_test;
using engine::Color;
using engine::DrawCommand;
using engine::Image;
using engine::RedrawPlan;
using engine::RedrawPlanner;

std::vector<DrawCommand> sprites(std::initializer_list<float> xs) {
  static const engine::SpritePtr dot = engine::Sprite::make(Image(2, 2, Color::white()));
  std::vector<DrawCommand> list;
  for (float x : xs) {
    DrawCommand d;
    d.sprite = dot;
    d.center = {x, 10};
    d.size = {4, 4};
    list.push_back(d);
  }
  return list;
}

TEST(RedrawPlanner, DrawsOnlyChangesAndCachesWhatHeldStill) {
  struct Step {
    std::vector<DrawCommand> list;
    bool force;
    bool draw;
    size_t cached;
    bool rebuild;
  };
  const Color bg = Color::black();
  const Step steps[] = {
      {sprites({1, 2, 3, 4}), false, true, 0, false},    // the first frame draws everything
      {sprites({1, 2, 3, 4}), false, false, 0, false},   // the same picture: nothing to do
      {sprites({1, 2, 3, 9}), false, true, 3, true},     // the top moved; the rest held still: cache them
      {sprites({1, 2, 3, 8}), false, true, 3, false},    // the cache serves
      {sprites({1, 2, 3, 7}), false, true, 3, false},    // and again
      {sprites({1, 2, 3, 7}), true, true, 3, false},     // forced (exposed): drawn from the cache
      {sprites({1, 5, 3, 7}), false, true, 1, true},     // a change below the cache: made anew below it
      {sprites({1, 6, 3, 7}), false, true, 1, false},    // the change goes on; the cache serves
      {sprites({1, 6, 3}), false, true, 1, false},       // one removed from the top
      {sprites({1, 6, 3, 4, 5}), false, true, 3, true},  // added on top: the rest held still
  };
  RedrawPlanner planner;
  int i = 0;
  for (const Step& s : steps) {
    RedrawPlan p = planner.plan(s.list, bg, s.force);
    EXPECT_EQ(p.draw, s.draw) << "step " << i;
    if (p.draw) {
      EXPECT_EQ(p.cached, s.cached) << "step " << i;
      EXPECT_EQ(p.rebuild, s.rebuild) << "step " << i;
    }
    ++i;
  }
}

TEST(RedrawPlanner, AMovingCommandClearOfTheRestGoesOnTopAndTheRestIsCached) {
  struct Case {
    std::vector<float> xs;  // the first one moves a pixel a frame
    size_t cachedAfterThreeMoves;
  };
  const Case cases[] = {
      {{10, 100, 200, 300}, 3},  // far from everything drawn after it: the other three are cached
      {{10, 13, 200, 300}, 0},   // overlaps the next one: redrawn from itself, nothing below it
  };
  for (const Case& c : cases) {
    RedrawPlanner planner;
    std::vector<float> xs = c.xs;
    auto list = [&xs] {
      std::vector<DrawCommand> out;
      for (float x : xs) out.push_back(sprites({x})[0]);
      return out;
    };
    planner.plan(list(), Color::black());
    RedrawPlan p;
    for (int frame = 0; frame < 4; ++frame) {
      xs[0] += 1;
      p = planner.plan(list(), Color::black());
    }
    EXPECT_EQ(p.cached, c.cachedAfterThreeMoves) << c.xs[1];
    if (c.cachedAfterThreeMoves > 0) {
      EXPECT_EQ(planner.list().back().center.x, xs[0]) << "moved on top";
    }
  }
}

TEST(RedrawPlanner, ANewBackgroundOrAnInvalidatedCacheDrawsEverything) {
  RedrawPlanner planner;
  auto list = sprites({1, 2, 3});
  planner.plan(list, Color::black());
  planner.plan(list, Color::black(), true);
  EXPECT_EQ(planner.plan(list, Color::black(), true).cached, 3u);
  RedrawPlan p = planner.plan(list, Color::white());
  EXPECT_TRUE(p.draw);
  EXPECT_EQ(p.cached, 0u);
  planner.invalidate();
  p = planner.plan(list, Color::white());
  EXPECT_TRUE(p.draw);
  EXPECT_EQ(p.cached, 0u);
}

TEST(RedrawPlanner, InvisibleChangesAreNotChanges) {
  auto a = sprites({1, 2}), b = sprites({1, 2});
  b[1].text = "ignored by a sprite";
  b[1].layer = 7;  // sort keys do not show once the list is in order
  EXPECT_TRUE(engine::samePicture(a[1], b[1]));
  b[1].color = Color::white().withAlpha(0.5f);
  EXPECT_FALSE(engine::samePicture(a[1], b[1]));
}

/// The same scene drawn into two surfaces: one whole every frame, one through drawChanged.
struct TwoPictures {
  Offscreen whole, cached;

  bool same() const {
    for (int y = 0; y < kH; ++y)
      if (std::memcmp(static_cast<const Uint8*>(whole.surface->pixels) + y * whole.surface->pitch,
                      static_cast<const Uint8*>(cached.surface->pixels) + y * cached.surface->pitch,
                      kW * 4) != 0)
        return false;
    return true;
  }
};

TEST(ChangedPixels, OnlyWhereACommandChangedOrOverlappingCommandsSwappedOrder) {
  auto same = [](const DrawCommand& a, const DrawCommand& b) { return engine::samePicture(a, b); };
  auto rects = [&](std::initializer_list<float> was, std::initializer_list<float> is) {
    return engine::changedPixels(sprites(was), sprites(is), 100, 40, same, 16);
  };
  using engine::PixelRect;
  // Each sprite is 4 px wide at (x, 10), its bounds grown by 2 px of slack: x-4 .. x+4.
  struct Case {
    const char* what;
    std::vector<PixelRect> rects;
    std::vector<PixelRect> expected;
  };
  const Case cases[] = {
      {"the same picture", rects({10, 30, 50}, {10, 30, 50}), {}},
      {"one moved", rects({10, 30, 50}, {10, 34, 50}), {{26, 6, 38, 14}}},
      {"one moved far", rects({10, 30, 50}, {10, 70, 50}), {{26, 6, 34, 14}, {66, 6, 74, 14}}},
      {"one added in the middle", rects({10, 50}, {10, 30, 50}), {{26, 6, 34, 14}}},
      {"one gone", rects({10, 30, 50}, {10, 50}), {{26, 6, 34, 14}}},
      {"two apart swap places in the list", rects({10, 30, 50}, {10, 50, 30}), {}},
      {"two overlapping swap places in the list", rects({10, 30, 33}, {10, 33, 30}), {{26, 6, 37, 14}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<PixelRect> got = c.rects, want = c.expected;
    auto order = [](const PixelRect& a, const PixelRect& b) { return a.x0 < b.x0; };
    std::sort(got.begin(), got.end(), order);
    EXPECT_EQ(got, want);
  }
}

TEST(CachedRedraw, PixelsEqualDrawingEverythingFrameAfterFrame) {
  Scene s;
  // A background, a field of half-transparent soft balls, a label, and a ball that moves.
  s.sprite("background", Image(8, 16, Color::fromHex(0x203060))).transform().setLocalScale({12, 12});
  std::vector<engine::SpriteRenderer*> field;
  for (int i = 0; i < 24; ++i) {
    auto& ball =
        s.sprite("ball", engine::softDot(20, Color::fromHex(0xe04040)),
                 {-1.0f + 0.33f * static_cast<float>(i % 7), 1.5f - 0.3f * static_cast<float>(i / 7)});
    ball.sortingOrder = 1;
    field.push_back(&ball);
  }
  auto& shot = s.sprite("shot", engine::disc(30, Color::fromHex(0x40e040, 0.8f)), {0, -1.5f});
  shot.sortingOrder = 2;
  // Sorted below the field but clear of it: moving, it goes on top of the list unseen.
  auto& low = s.sprite("low", engine::disc(16, Color::fromHex(0xe0e040, 0.7f)), {-0.8f, -1.7f});
  low.sortingOrder = 0;
  low.sortingLayer = "Default";
  auto& label = s.engine.createObject("Score", s.canvas).addComponent<engine::UIText>("0");
  label.size = {300, 80};
  label.fontSize = 60;
  TwoPictures out;
  int drawn = 0, fromCache = 0, drawnCreeping = 0;
  size_t mostCached = 0;
  for (int frame = 0; frame < 40; ++frame) {
    if (frame >= 2 && frame < 10) shot.transform().translate({0.13f, 0.21f});
    if (frame >= 10 && frame < 16) low.transform().translate({0.05f, 0.0f});
    // The field creeps by fractions of a pixel (a knock wobble): redrawn only when pixels change.
    if (frame == 16) field[10]->transform().setLocalScale({1.037f, 1.037f});  // a size of 20.7 px
    if (frame >= 16) {
      field[3]->transform().translate({0.0031f, -0.0047f});
      field[10]->transform().translate({-0.0029f, 0.0021f});
    }
    if (frame == 6) label.text = "120";
    if (frame == 8) shot.transform().setRotation(30);
    s.frame();
    out.whole.draw(s.engine);
    bool did = out.cached.scene.drawChanged(s.engine);
    SDL_RenderPresent(out.cached.renderer);
    (frame < 16 ? drawn : drawnCreeping) += did;
    fromCache += did && out.cached.scene.lastPlan().cached > 0;
    if (frame >= 12 && frame < 16) mostCached = std::max(mostCached, out.cached.scene.lastPlan().cached);
    EXPECT_TRUE(out.same()) << "frame " << frame;
  }
  EXPECT_LT(drawn, 16) << "still frames draw nothing";
  EXPECT_LT(drawnCreeping, 16)
      << "of 24 frames creeping by a fifth of a pixel, those that move no pixel draw nothing";
  EXPECT_GE(mostCached, 25u) << "the background and the field stay cached while the low ball moves";
  EXPECT_GE(fromCache, 5) << "a moving ball on top leaves the field in the cache";
}

}  // namespace
