// Precise aim: the ghost ball sits in the very cell a shot then takes, through any number of wall
// bounces, and a pointer where a release would not shoot shows grey dots and no ghost.

#include "recorded_run.h"
#include "support/played_scene.h"

#include "engine/render/sprite_renderer.h"

#include <fstream>
#include <sstream>

namespace {

using PreciseAim = PlayedScene;

// Three rows under the green top row, with gaps, so shots land at different heights.
const std::string kField = verticalLevel(
    " 3 3 0 3 3 3 3 3 0 3 3\n"
    "3 3 3 3 0 0 3 3 3 3 3\n"
    " 0 3 3 3 3 3 3 0 3 3 3\n");

engine::SpriteRenderer* ghostLook(DrawLine& line) {
  return line.ghost ? line.ghost->getComponent<engine::SpriteRenderer>() : nullptr;
}

struct Shot {
  engine::Vec2 aim;  // where the pointer is pressed, held and released (world)
  int turns;         // turns on the way: off the side walls, or the top of a round field
};

class PreciseAimTable : public PreciseAim {
 public:
  void check(const std::string& level, const std::vector<Shot>& shots) {
    for (const Shot& s : shots) {
      SCOPED_TRACE(testing::Message() << "aim " << s.aim.x << ", " << s.aim.y);
      load(level);
      setPreciseAim(e, true);
      setLauncherColor(BallColor::blue);  // no blue on the fields: nothing bursts
      pressAt(s.aim);
      frames(2);
      const ShotPreview preview = drawLine().lastPreview();
      ASSERT_TRUE(preview.shoots);
      ASSERT_TRUE(preview.cell) << "a ghost is shown";
      EXPECT_EQ(static_cast<int>(preview.path.size()) - 2, s.turns) << "turns drawn";
      EXPECT_GT(drawLine().shownPrecise(), 3);
      auto* look = ghostLook(drawLine());
      ASSERT_NE(look, nullptr);
      EXPECT_TRUE(look->enabled());
      EXPECT_LT((drawLine().ghost->transform().position() - preview.cellPosition).length(), 1e-4f);
      EXPECT_LT(look->color.a, 1.0f) << "faint";

      engine::GameObject* shot = catapult();
      e.input().buttonReleased(0, toScreen(s.aim));
      ASSERT_TRUE(runUntil([&] { return !shot->getComponent<ball>()->enabled(); }, 300))
          << "the shot settled";
      engine::GameObject* taken = shot->getComponent<ball>()->mesh.get();
      ASSERT_NE(taken, nullptr);
      EXPECT_EQ(taken, preview.cell.get())
          << "ghost at (" << preview.cellPosition.x << ", " << preview.cellPosition.y << "), the ball took ("
          << taken->transform().position().x << ", " << taken->transform().position().y << ")";
    }
  }
};

TEST_F(PreciseAimTable, TheGhostBallSitsInTheCellTheShotTakes) {
  check(kField, {
                    {{0.6f, 0}, 0},
                    {{-1.3f, 0.5f}, 0},
                    {{2.4f, -1}, 1},
                    {{-2.6f, -2}, 1},
                    {{3.4f, -2.2f}, 2},
                    {{-3.2f, -2.4f}, 1},
                    {{3.1f, -2.45f}, 2},
                    {{-3.6f, -2.3f}, 2},
                });
}

TEST_F(PreciseAimTable, OnARoundFieldTooAlsoAfterTurningAtTheTop) {
  std::ifstream in(scenarioFile("rounded_level3_as_recorded.txt"));
  std::stringstream text;
  text << in.rdbuf();
  check(text.str(), {
                        {{0.3f, 0}, 0},
                        {{-1.5f, 0}, 0},
                        {{3.0f, -1}, 1},
                        {{-3.3f, -2}, 1},
                        {{3.6f, 2}, 2},  // up the right wall, then down off the top
                        {{-3.4f, 3}, 2},
                    });
}

TEST_F(PreciseAim, WhereAReleaseWouldNotShootTheDotsAreGreyAndNoGhostShows) {
  load(kField);
  setPreciseAim(e, true);
  // Too close above the launcher ball at (0, -4.6), or below it.
  for (engine::Vec2 aim : {engine::Vec2{1, -4.2f}, engine::Vec2{-0.5f, -4.15f}, engine::Vec2{2, -4.9f}}) {
    SCOPED_TRACE(testing::Message() << "aim " << aim.x << ", " << aim.y);
    ASSERT_TRUE(settle());
    pressAt(aim);
    EXPECT_FALSE(drawLine().lastPreview().shoots);
    EXPECT_FALSE(drawLine().lastPreview().cell);
    EXPECT_FALSE(ghostLook(drawLine())->enabled());
    ASSERT_GT(drawLine().shownPrecise(), 0);
    auto* dot = drawLine().precisePoints[0]->getComponent<engine::SpriteRenderer>();
    EXPECT_EQ(dot->color, DrawLine::kNoShotColour);
    e.input().buttonReleased(0, toScreen(aim));
    frames(2);
    EXPECT_FALSE(catapultBall()->launched) << "and indeed it does not shoot";
    EXPECT_FALSE(ghostLook(drawLine())->enabled()) << "released: nothing left on screen";
  }
  // Switched off, the plain line is back: no precise dots, no ghost.
  setPreciseAim(e, false);
  pressAt({0.5f, 0});
  EXPECT_EQ(drawLine().shownPrecise(), 0);
  EXPECT_GT(drawLine().shownFirstLeg(), 0);
  EXPECT_FALSE(ghostLook(drawLine())->enabled());
}

}  // namespace
