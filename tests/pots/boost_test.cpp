#include "ball/DebugBoostKeys.h"
#include "ball/ball_physics.h"
#include "scenes/pots_content.h"
#include "support/played_scene.h"

#include "engine/render/sprite_renderer.h"

#include <algorithm>

namespace {

using engine::GameObject;
using engine::Vec2;
using Boosts = PlayedScene;

// Rows 1-3 under the green top row; the lowest row is shifted, so a shot straight up meets two
// balls at once.
const std::string kThreeRows = verticalLevel(
    " 1 3 1 3 1 3 1 3 1 3 1\n"
    "3 1 3 1 3 1 3 1 3 1 3\n"
    " 1 3 1 3 1 3 1 3 1 3 1\n");

std::string denseField(int rows) {
  std::string s;
  for (int r = 0; r < rows; ++r) s += r % 2 ? " 1 3 4 1 3 4 1 3 4 1 3\n" : "3 4 1 3 4 1 3 4 1 3 4\n";
  return verticalLevel(s);
}

std::vector<GameObject*> fieldBalls(engine::Engine& e) {
  std::vector<GameObject*> out;
  for (GameObject* o : e.findAllOnLayer(ballLayers::Ball))
    if (o->getComponent<ball>()) out.push_back(o);
  return out;
}

/// The field balls of the lowest row, nearest to x = 0 first.
std::vector<GameObject*> lowestRow(engine::Engine& e) {
  auto balls = fieldBalls(e);
  float low = 1e9f;
  for (auto* b : balls) low = std::min(low, b->transform().position().y);
  std::vector<GameObject*> row;
  for (auto* b : balls)
    if (b->transform().position().y < low + 0.05f) row.push_back(b);
  std::sort(row.begin(), row.end(), [](auto* a, auto* b) {
    return std::abs(a->transform().position().x) < std::abs(b->transform().position().x);
  });
  return row;
}

bool burst(GameObject* o) {
  return !o || o->getComponent<ball>()->Destroyed();
}

// The two balls beside the rainbow's stop wear `tag`; `code` is what they leave in their cells.
class RainbowNeighbour : public PlayedScene,
                         public ::testing::WithParamInterface<std::pair<const char*, char>> {};

TEST_P(RainbowNeighbour, BurstsOrStays) {
  auto [tag, code] = GetParam();
  load(kThreeRows);
  auto row = lowestRow(e);
  ASSERT_GE(row.size(), 4u);
  for (int i = 0; i < 2; ++i) row[i]->setTag(tag);
  ASSERT_TRUE(DebugBoostKeys::boostCatapultBall(BoostType::ColorBallBoost));
  engine::Ref<GameObject> rainbow = catapult();
  EXPECT_EQ(rainbow->tag(), "Ball");
  EXPECT_NE(rainbow->findChild("Rainbow"), nullptr);
  shootAt({0, 3});
  ASSERT_TRUE(runUntil([&] { return burst(rainbow.get()); }, 120));
  ASSERT_TRUE(runUntil([&] { return !bursting(fieldRows(5)); }, 120));
  // It stopped in row 4 under the two and took every other ball its reach of 1.0 touches: the
  // two beside them in row 3 and the two above in row 2. The rest of the field is as it was.
  const std::string two{code, ' ', code};
  EXPECT_EQ(fieldRows(5),
            "2 2 2 2 2 2 2 2 2 2 2\n"
            " 1 3 1 3 1 3 1 3 1 3 1\n"
            "3 1 3 1 3 0 0 1 3 1 3\n"
            " 1 3 1 0 " +
                two +
                " 0 3 1 3 1\n"
                "0 0 0 0 0 0 0 0 0 0 0\n");
}

INSTANTIATE_TEST_SUITE_P(Tags, RainbowNeighbour,
                         ::testing::Values(std::pair{"red", '0'}, std::pair{"animal", '?'},
                                           std::pair{"empty", '8'}, std::pair{"centerball", '7'}));

class FireBall : public PlayedScene {
 protected:
  /// The catapult ball made a fire ball and marked as flying, without moving it.
  ball& armedFireBall() {
    EXPECT_TRUE(DebugBoostKeys::boostCatapultBall(BoostType::FireBallBoost));
    ball& b = *catapultBall();
    EXPECT_TRUE(b.gameObject().getComponent<engine::BoxCollider>()->isTrigger());
    b.setTarget = true;
    return b;
  }
  void touch(ball& fire, GameObject& other) { fire.onTriggerEnter(*other.getComponent<engine::Collider>()); }
};

TEST_F(FireBall, SpecialBallsCostNothingAndTheTenthContactEndsIt) {
  load(denseField(4));
  ball& fire = armedFireBall();
  EXPECT_TRUE(fire.fireBall);
  EXPECT_FALSE(fire.gameObject().getComponent<engine::CircleCollider>()->enabled());
  auto balls = fieldBalls(e);
  ASSERT_GE(balls.size(), 16u);
  // Three special balls first: passed for free and left in place.
  const char* specials[] = {"animal", "empty", "centerball"};
  for (int i = 0; i < 3; ++i) {
    balls[i]->setTag(specials[i]);
    touch(fire, *balls[i]);
    EXPECT_EQ(fire.fireBallLimit, 10) << specials[i];
    EXPECT_FALSE(burst(balls[i])) << specials[i];
  }
  for (int i = 3; i < 12; ++i) touch(fire, *balls[i]);
  EXPECT_EQ(fire.fireBallLimit, 1);
  for (int i = 3; i < 12; ++i) EXPECT_TRUE(burst(balls[i]));
  EXPECT_TRUE(fire.setTarget) << "nine burnt, still flying";
  touch(fire, *balls[12]);
  EXPECT_EQ(fire.fireBallLimit, 0);
  EXPECT_FALSE(fire.setTarget) << "the tenth contact stops it";
  EXPECT_FALSE(burst(balls[12]));
  engine::Ref<GameObject> self = &fire.gameObject();
  frames(3);
  EXPECT_TRUE(burst(self.get())) << "and it bursts";
}

TEST_F(FireBall, ShotIntoADenseFieldBurnsNineAndBursts) {
  load(denseField(12));
  int before = static_cast<int>(fieldBalls(e).size());
  ball& fire = armedFireBall();
  fire.setTarget = false;
  engine::Ref<GameObject> self = &fire.gameObject();
  shootAt({0.3f, 3});
  ASSERT_TRUE(runUntil([&] { return burst(self.get()); }, 300));
  frames(5);
  int burnt = 0;
  for (GameObject* o : fieldBalls(e))
    if (burst(o) && o != self.get()) ++burnt;
  int gone = before - static_cast<int>(fieldBalls(e).size());
  EXPECT_EQ(burnt + gone, 9);
}

TEST_F(FireBall, OnARoundedLevelItTurnsOnceAtTheTopAndEndsBelowTheField) {
  load("MODE 2\nSIZE 11/70\nLIMIT 0/20\nCOLOR LIMIT 3\nSTARS 10/20/30\n0 0 0 0 0 7\n");
  float moves = LevelData::LimitAmount();
  ball& fire = armedFireBall();
  fire.setTarget = false;
  ASSERT_LT(fire.topBorder, 5.0f);  // the turn must come before the line where a ball counts as gone
  engine::Ref<GameObject> self = &fire.gameObject();
  // Steeply up the left side, clear of the centre ball, released high as a player would.
  releaseAtWorld({-1.69f, 1});
  int turns = 0;
  bool wasUp = true;
  float lowest = 0;
  ASSERT_TRUE(runUntil(
      [&] {
        if (!self) return true;
        auto* rb = self->getComponent<engine::Rigidbody>();
        bool up = rb && rb->velocity().y > 0;
        if (wasUp && !up && self->transform().position().y > 0) ++turns;
        wasUp = up;
        lowest = std::min(lowest, self->transform().position().y);
        return burst(self.get());
      },
      600));
  EXPECT_EQ(turns, 1);
  EXPECT_LE(lowest, -10);
  ASSERT_TRUE(runUntil([&] { return LevelData::LimitAmount() < moves; }, 60)) << "the shot is counted";
  EXPECT_EQ(LevelData::LimitAmount(), moves - 1);
}

TEST_F(Boosts, TheKeysBoostAPlainCatapultBallOnce) {
  load(kThreeRows);
  GameObject* b = catapult();
  e.input().keyPressed('2');
  frames(1);
  e.input().keyReleased('2');
  frames(1);
#ifdef NDEBUG
  EXPECT_FALSE(b->getComponent<ball>()->fireBall);
#else
  EXPECT_TRUE(b->getComponent<ball>()->fireBall);
  EXPECT_EQ(b->getComponent<engine::SpriteRenderer>()->sprite, b->getComponent<ball>()->boosts[1]);
  EXPECT_FALSE(DebugBoostKeys::boostCatapultBall(BoostType::ColorBallBoost)) << "already boosted";
  EXPECT_EQ(b->getComponent<ball>()->fireballArray.size(), 1u);
#endif
}

}  // namespace
