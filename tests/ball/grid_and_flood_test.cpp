/*
 * Puts single cells and balls into a bare engine, without loading a scene, to check drawing orders
 * and the search for same-coloured groups. makeBall() gives each ball the tag, layer, collider and
 * components that the search and the cells work with. The group tests place balls at field
 * spacing, run a frame and then start the search by hand.
 */
#include "ball/Grid.h"
#include "ball/ball.h"
#include "ball/ball_physics.h"
#include "ball/bouncer.h"

#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(GridDrawingOrder, LowerCellsDrawOverHigherOnes) {
  struct Case {
    float y;
    int order;
  };
  // The order grows as the height falls, from 6 at 5.15 to 200 at -9.5. These points pin the
  // mapping, so moving a band's edge past one of them shows up here.
  for (Case c : {Case{0, 10}, Case{5.15f, 6}, Case{-1.3f, 11}, Case{-5, 20}, Case{-9.5f, 200}}) {
    SCOPED_TRACE(c.y);
    EXPECT_EQ(Grid::sortingOrderFor(c.y), c.order);
  }
}

class BallUnit : public ::testing::Test {
 protected:
  engine::Engine e{1};
  // The ball physics is set up before any ball exists, so that makeBall() can use its layers.
  void SetUp() override {
    engine::log::silence();
    setupBallPhysics(e);
  }
  engine::GameObject& makeBall(const char* tag, engine::Vec2 at) {
    auto& o = e.createObject("ball" + std::to_string(++count_));
    o.setTag(tag);
    o.setLayer(ballLayers::Ball);
    o.transform().setPosition(at);
    o.addComponent<engine::SpriteRenderer>();
    // Balls in a row stand 0.67 apart, so boxes 0.5 wide leave a gap of 0.17 and do not overlap.
    o.addComponent<engine::BoxCollider>().setSize({0.5f, 0.5f});
    // The ball component is switched off, and the tests call its methods directly.
    o.addComponent<ball>().setEnabled(false);
    o.addComponent<bouncer>();
    return o;
  }
  int count_ = 0;
};

TEST_F(BallUnit, TheCellRecordsItsBallAndSetsItsDrawingOrder) {
  auto& cell = e.createObject("Mesh1");
  cell.transform().setPosition({0, -5});
  Grid& g = cell.addComponent<Grid>();

  auto& plain = makeBall("blue", {0, -5});
  // setBusy does three things: it records the ball, sets its drawing order from the cell's height
  // and links the ball back to the cell. The later calls replace the occupant without emptying the
  // cell first.
  g.setBusy(&plain);
  EXPECT_EQ(g.Busy(), &plain);
  EXPECT_EQ(plain.getComponent<engine::SpriteRenderer>()->sortingOrder, 20);
  EXPECT_EQ(plain.getComponent<ball>()->mesh.get(), &cell);

  auto& centre = makeBall("centerball", {0, -5});
  g.setBusy(&centre);
  // The centre ball gets 100, although the cell's height alone would give 20.
  EXPECT_EQ(centre.getComponent<engine::SpriteRenderer>()->sortingOrder, 100);

  auto& unsorted = makeBall("red", {0, -5});
  unsorted.getComponent<engine::SpriteRenderer>()->sortingOrder = 3;
  // With NotSorting set the cell still records the ball, but leaves both its drawing order and its
  // link to a cell alone.
  unsorted.getComponent<ball>()->NotSorting = true;
  g.setBusy(&unsorted);
  EXPECT_EQ(g.Busy(), &unsorted);
  EXPECT_EQ(unsorted.getComponent<engine::SpriteRenderer>()->sortingOrder, 3);
  EXPECT_EQ(unsorted.getComponent<ball>()->mesh.get(), nullptr);

  g.setBusy(nullptr);
  EXPECT_EQ(g.Busy(), nullptr);
}

TEST_F(BallUnit, TheFloodAlternatesTwinsOverSameColouredNeighboursOnly) {
  // A chain of four blues 0.67 apart, a blue beyond a 1.2 gap, and a red touching the chain.
  std::vector<engine::GameObject*> chain;
  // The chain sits at x = 0, 0.67, 1.34 and 2.01, so `far` is at 3.21. The red ball is about 0.67
  // from the first two blues: near enough to be reached, and kept out by its colour alone.
  for (int i = 0; i < 4; ++i) chain.push_back(&makeBall("blue", {0.67f * i, 0}));
  auto& far = makeBall("blue", {0.67f * 3 + 1.2f, 0});
  auto& red = makeBall("red", {0.33f, 0.58f});
  e.frame(1 / 60.f);

  // ball and bouncer each have a checkNextNearestColor, and starting from either must give the
  // same group.
  for (bool fromBouncer : {false, true}) {
    SCOPED_TRACE(fromBouncer);
    // The list begins with the starting ball, because the search adds to the list it is given.
    BallList b{chain[0]};
    if (fromBouncer)
      chain[0]->getComponent<bouncer>()->checkNextNearestColor(b, 0);
    else
      chain[0]->getComponent<ball>()->checkNextNearestColor(b, 0);
    // Four entries that include all four chain balls leave no room for duplicates.
    ASSERT_EQ(b.size(), 4u);
    for (auto* o : chain)
      EXPECT_TRUE(std::any_of(b.begin(), b.end(), [o](auto& r) { return r.get() == o; })) << o->name();
    EXPECT_FALSE(
        std::any_of(b.begin(), b.end(), [&](auto& r) { return r.get() == &far || r.get() == &red; }));
  }
}

TEST_F(BallUnit, BurstingAndFallingBallsDoNotCountTowardsAGroup) {
  auto& settled = makeBall("blue", {0, 0});
  auto& neighbour = makeBall("blue", {0.67f, 0});
  auto& bursting = makeBall("blue", {-0.67f, 0});
  // Bursting and falling balls are marked both by a flag and by a layer, so both are set here as
  // they would be in play.
  bursting.getComponent<ball>()->setDestroyed(true);
  bursting.setLayer(ballLayers::Default);
  auto& falling = makeBall("blue", {0.33f, 0.58f});
  falling.getComponent<ball>()->falling = true;
  falling.setLayer(ballLayers::Falling);
  e.frame(1 / 60.f);

  // Four blues touch or nearly touch, but two are out of play. Counting them would make a group of
  // four; without them two remain, too few to burst.
  settled.getComponent<ball>()->checkNearestColor();
  e.frame(1 / 60.f);
  EXPECT_FALSE(neighbour.getComponent<ball>()->Destroyed());
  EXPECT_FALSE(settled.getComponent<ball>()->Destroyed());
}

TEST_F(BallUnit, TheFiveBallsBoostChangesNoBall) {
  auto& o = makeBall("blue", {0, 0});
  // A fresh sprite object, so the pointer comparison below shows whether the boost swapped the
  // picture.
  auto picture = std::make_shared<engine::Sprite>();
  o.getComponent<engine::SpriteRenderer>()->sprite = picture;
  o.getComponent<ball>()->SetBoost(BoostType::FiveBallsBoost);
  EXPECT_EQ(o.tag(), "blue");
  EXPECT_EQ(o.getComponent<engine::SpriteRenderer>()->sprite, picture);
  EXPECT_FALSE(o.getComponent<ball>()->fireBall);
}

}  // namespace
