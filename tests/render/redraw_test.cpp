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
  constexpr int kSettle = static_cast<int>(RedrawPlanner::kSettleFrames);
  struct Step {
    const char* what;
    std::vector<float> xs;  // with `moving`, the last one goes on a pixel every frame of the step
    bool moving;
    int frames;
    bool force;
    // In the step's last frame:
    bool draw;
    size_t cached;
    bool rebuild;
  };
  const Step steps[] = {
      {"the first frame draws everything", {1, 2, 3, 4}, false, 1, false, true, 0, false},
      {"the same picture: nothing to do", {1, 2, 3, 4}, false, 1, false, false, 0, false},
      {"the top moves: what held still is not cached at once",
       {1, 2, 3, 10},
       true,
       kSettle - 2,
       false,
       true,
       0,
       false},
      {"the rest held still long enough: cached", {1, 2, 3, 30}, true, 1, false, true, 3, true},
      {"the cache serves", {1, 2, 3, 40}, true, 2, false, true, 3, false},
      {"forced (exposed): drawn from the cache", {1, 2, 3, 41}, false, 1, true, true, 3, false},
      {"a change below the cache: made anew below it", {1, 5, 3, 41}, false, 1, false, true, 1, true},
      {"the change goes on; the cache serves", {1, 6, 3, 41}, false, 1, false, true, 1, false},
      {"one removed from the top", {1, 6, 3}, false, 1, false, true, 1, false},
      {"added on top: the rest has not held still long", {1, 6, 3, 4, 5}, false, 1, false, true, 1, false},
      {"still frames count as held", {1, 6, 3, 4, 5}, false, kSettle - 1, false, false, 1, false},
      {"so the next change caches what held", {1, 6, 3, 4, 9}, false, 1, false, true, 4, true},
  };
  RedrawPlanner planner;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    RedrawPlan p;
    for (int f = 0; f < s.frames; ++f) {
      std::vector<float> xs = s.xs;
      if (s.moving) xs.back() += static_cast<float>(f);
      std::vector<DrawCommand> list;
      for (float x : xs) list.push_back(sprites({x})[0]);
      p = planner.plan(list, Color::black(), s.force);
    }
    EXPECT_EQ(p.draw, s.draw);
    if (p.draw) {
      EXPECT_EQ(p.cached, s.cached);
      EXPECT_EQ(p.rebuild, s.rebuild);
    }
  }
}

TEST(RedrawPlanner, AnAimThatRestsAMomentBetweenMovesDoesNotRebuildTheCache) {
  // A pointer low in the list (under the ball at 5) moves, rests three frames, moves again, as a
  // mouse does, while the aiming dots on top move every frame: the cache holds what lies below
  // the pointer and is not drawn anew over the field at every rest.
  RedrawPlanner planner;
  float pointer = 1, dots = 100;
  auto list = [&] { return sprites({0, pointer, 5, 30, 40, dots}); };
  int rebuilds = 0;
  for (int frame = 0; frame < 60; ++frame) {
    if (frame % 4 == 0) pointer += 0.2f;
    dots += 1;
    RedrawPlan p = planner.plan(list(), Color::black());
    if (frame > 10) {
      rebuilds += p.rebuild;
      if (p.draw) {
        EXPECT_EQ(p.cached, 1u) << "frame " << frame;
      }
    }
  }
  EXPECT_EQ(rebuilds, 0);
}

TEST(RedrawPlanner, AMovingCommandClearOfTheRestGoesOnTopAndTheRestIsCached) {
  struct Case {
    std::vector<float> xs;  // the first one moves a pixel a frame
    size_t cachedOnceSettled;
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
    for (size_t frame = 0; frame < RedrawPlanner::kSettleFrames + 2; ++frame) {
      xs[0] += 1;
      p = planner.plan(list(), Color::black());
    }
    EXPECT_EQ(p.cached, c.cachedOnceSettled) << c.xs[1];
    if (c.cachedOnceSettled > 0) {
      EXPECT_EQ(planner.list().back().center.x, xs[0]) << "moved on top";
    }
  }
}

TEST(RedrawPlanner, ANewBackgroundOrAnInvalidatedCacheDrawsEverything) {
  RedrawPlanner planner;
  auto list = sprites({1, 2, 3});
  planner.plan(list, Color::black());
  for (size_t i = 1; i < RedrawPlanner::kSettleFrames; ++i) planner.plan(list, Color::black(), true);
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
  // The low ball moves long enough for the field above it to settle into the cache.
  constexpr int kLowFrom = 10, kLowTo = kLowFrom + static_cast<int>(RedrawPlanner::kSettleFrames) + 6;
  constexpr int kCreepFrom = kLowTo, kFrames = kCreepFrom + 24;
  int drawn = 0, fromCache = 0, drawnCreeping = 0;
  size_t mostCached = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    if (frame >= 2 && frame < 10) shot.transform().translate({0.13f, 0.21f});
    if (frame >= kLowFrom && frame < kLowTo) low.transform().translate({0.05f, 0.0f});
    // The field creeps by fractions of a pixel (a knock wobble): redrawn only when pixels change.
    if (frame == kCreepFrom) field[10]->transform().setLocalScale({1.037f, 1.037f});  // a size of 20.7 px
    if (frame >= kCreepFrom) {
      field[3]->transform().translate({0.0031f, -0.0047f});
      field[10]->transform().translate({-0.0029f, 0.0021f});
    }
    if (frame == 6) label.text = "120";
    if (frame == 8) shot.transform().setRotation(30);
    s.frame();
    out.whole.draw(s.engine);
    bool did = out.cached.scene.drawChanged(s.engine);
    SDL_RenderPresent(out.cached.renderer);
    (frame < kCreepFrom ? drawn : drawnCreeping) += did;
    fromCache += did && out.cached.scene.lastPlan().cached > 0;
    if (frame >= kLowTo - 4 && frame < kLowTo)
      mostCached = std::max(mostCached, out.cached.scene.lastPlan().cached);
    EXPECT_TRUE(out.same()) << "frame " << frame;
  }
  EXPECT_LT(drawn, kCreepFrom) << "still frames draw nothing";
  EXPECT_LT(drawnCreeping, 16)
      << "of 24 frames creeping by a fifth of a pixel, those that move no pixel draw nothing";
  EXPECT_GE(mostCached, 25u) << "the background and the field stay cached while the low ball moves";
  EXPECT_GE(fromCache, 5) << "a moving ball on top leaves the field in the cache";
}

}  // namespace
