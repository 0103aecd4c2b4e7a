/*
 * Runs levels without spiders and checks the butterflies and bonuses that cross the field: where
 * they travel, what catches them and when butterflies stop coming. Objects come from templates or
 * from the creator and are held by weak reference, so a reference that turns empty is the sign of
 * a catch or a departure. Catches use a launched ball placed just under the target and sent
 * upward, which leaves the contact itself to physics. A level has to be loaded first, because the
 * creator, score and launcher belong to the played scene.
 */
#include "creatures_fixture.h"
#include "game/GamePlay.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Pickups = Creatures;

// Returns null when no template has this path, which leaves the caller's weak reference empty.
engine::GameObject* spawned(engine::Engine& e, const std::string& path) {
  const engine::TemplateBuilder* t = e.resources().findTemplate(path);
  return t ? &(*t)(e) : nullptr;
}

TEST_F(Pickups, LeaveTheStripAndVanish) {
  load(withSpiders(0));
  engine::GameObject* creator = e.find("Creator");
  creator->getComponent<creatorButterFly>()->createButterFly(1);
  engine::Ref<engine::GameObject> fly(&e.findComponents<butterfly>(true).back()->gameObject());
  engine::Ref<engine::GameObject> score(spawned(e, "Prefabs/BonusScore"));
  engine::Ref<engine::GameObject> liana(spawned(e, "Prefabs/BonusLiana"));
  frames(2);
  ASSERT_TRUE(fly && score && liana);
  EXPECT_EQ(liana->transform().position().y, 1.6f) << "a liana keeps its template's height";
  float scoreY = score->transform().position().y;
  EXPECT_GE(scoreY, -2);
  EXPECT_LE(scoreY, 4);
  // A number equal to its own floor is whole, so the height is one of the seven rows from -2 to 4.
  EXPECT_EQ(scoreY, std::floor(scoreY));
  struct Seen {
    engine::Ref<engine::GameObject> o;
    float lastX = 0;
  };
  std::vector<Seen> all{{fly}, {score}, {liana}};
  for (int f = 0; f < 60 * 4; ++f) {
    for (Seen& s : all)
      if (s.o) {
        // Read before the frame runs, since that frame may remove the object and its last position
        // would be lost.
        s.lastX = s.o->transform().position().x;
        EXPECT_LE(std::abs(s.lastX), 4.0f + 0.5f) << s.o->name() << " lived outside the strip";
      }
    frames(1);
  }
  for (Seen& s : all) {
    EXPECT_FALSE(s.o) << "still there";
    // Being more than 3 from the centre when last seen rules out an object that simply vanished in
    // mid-field.
    EXPECT_GT(std::abs(s.lastX), 3.0f) << "it left at a side";
  }
}

TEST_F(Pickups, FlyingBallCatchesThemButAFallingBallDoesNot) {
  load(withSpiders(0));
  engine::Ref<engine::GameObject> score(spawned(e, "Prefabs/BonusScore"));
  frames(1);
  // A ball that falls through the bonus leaves it where it is.
  engine::GameObject* dropped = creatorBall::Instance->createBall(
      score->transform().position() + engine::Vec2{0, 0.8f}, BallColor::random, false, 1);
  dropped->getComponent<ball>()->StartFall();
  frames(20);
  ASSERT_TRUE(score) << "a falling ball caught the bonus";
  // Taken after the fall, so anything the dropped ball did to the score stays out of the 100.
  int before = ms().Score();
  engine::GameObject& b = launch();
  send(b, score->transform().position() - engine::Vec2{0, 0.5f}, {0, 15});
  ASSERT_TRUE(runUntil([&] { return !score; }, 10));
  EXPECT_EQ(ms().Score() - before, 100) << "a score bonus is worth 100, once";
  EXPECT_TRUE(b.getComponent<ball>()->setTarget) << "the ball flies on";
}

TEST_F(Pickups, LianaBonusSwitchesTheLianaOnUntilTheNextShotEnds) {
  load(withSpiders(0));
  // The flag is reached through the class and not the scene object, so the starting value is
  // checked before relying on it.
  ASSERT_FALSE(mainscript::ElectricBoost);
  engine::GameObject* shown = ms().ElectricLiana.get();
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(shown->activeSelf());
  auto catchLiana = [&](engine::GameObject& b) {
    engine::Ref<engine::GameObject> liana(spawned(e, "Prefabs/BonusLiana"));
    frames(1);
    send(b, liana->transform().position() - engine::Vec2{0, 0.5f}, {0, 15});
    return runUntil([&] { return !liana; }, 10);
  };
  ASSERT_TRUE(catchLiana(launch()));
  EXPECT_TRUE(mainscript::ElectricBoost);
  EXPECT_TRUE(shown->activeSelf());
  ASSERT_TRUE(settle());
  EXPECT_TRUE(mainscript::ElectricBoost) << "the catching shot has ended, the next one has not";

  // A second liana while it is on does not switch it off.
  ASSERT_TRUE(catchLiana(launch()));
  EXPECT_TRUE(mainscript::ElectricBoost);
  // The second shot began with the boost on, so its end switches the boost off even though it
  // caught another liana on the way.
  ASSERT_TRUE(settle());
  EXPECT_FALSE(mainscript::ElectricBoost);
  EXPECT_FALSE(shown->activeSelf());
}

TEST_F(Pickups, ButterfliesComeAlternatelyFromLeftAndRightWhilePlaying) {
  load(withSpiders(0));
  struct Entry {
    float x, xScale;
  };
  std::vector<Entry> entries;
  // Weak references, not addresses: a new butterfly may reuse a gone one's memory.
  std::vector<engine::Ref<engine::GameObject>> seen;
  auto watch = [&] {
    for (butterfly* b : e.findComponents<butterfly>()) {
      // A butterfly that has not started is passed over without being remembered, so a later call
      // records it once its start has run.
      if (!b->started() || std::ranges::any_of(seen, [&](auto& r) { return r == &b->gameObject(); }))
        continue;
      seen.emplace_back(&b->gameObject());
      entries.push_back({b->tempPosition.x, b->transform().localScale().x});
    }
  };
  for (int f = 0; f < 60 * 20 && entries.size() < 3; ++f) {
    frames(1);
    watch();
  }
  ASSERT_GE(entries.size(), 3u);
  EXPECT_EQ(entries[0].x, -3) << "the first comes from the left";
  EXPECT_LT(entries[0].xScale, 0) << "mirrored";
  EXPECT_EQ(entries[1].x, 3);
  EXPECT_GT(entries[1].xScale, 0);
  EXPECT_EQ(entries[2].x, -3);

  // Once the level is over no more come.
  GamePlay::Instance->setGameStatus(GameState::GameOver);
  // The watch goes on for 720 more frames, and a single newcomer that starts would raise this
  // count.
  size_t before = entries.size();
  for (int f = 0; f < 60 * 12; ++f) {
    frames(1);
    watch();
  }
  EXPECT_EQ(entries.size(), before);
}

}  // namespace
