/*
 * Checks how spiders take their places, answer hits, change level and leave. A spider's level is
 * its color value, 0 to 2 here, and it decides both the points and the reaction. Tests load a
 * level text that seats some spiders, then either steer a launched ball into them or call the
 * creator directly, and read the outcome from score differences, the spiders' colors and the list
 * of placed spiders. A ball must be launched before it can be steered, and a shot must settle
 * before the next launch.
 */
#include "ball/ball_physics.h"
#include "creatures_fixture.h"

#include "engine/render/sprite_renderer.h"

namespace {

TEST_F(Creatures, LevelSeatsItsStartingSpidersLeftRightFromTheTop) {
  load(withSpiders(3));
  ASSERT_EQ(bugs().size(), 3u);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    // Places fill in child order without gaps: with three spiders, places 0 to 2 are taken and 3
    // to 5 are empty.
    EXPECT_EQ(bugIn(i) != nullptr, i < 3);
    if (!bugIn(i)) continue;
    EXPECT_TRUE(bugIn(i)->landed()) << "a seated spider is solid from the start";
    EXPECT_EQ(bugIn(i)->color, 0);
    EXPECT_EQ(bugIn(i)->transform().position(), place(i)->transform().position());
  }
}

TEST_F(Creatures, HitsScoreTwentyFiveThenFiftyAndTheBallFliesOnUpward) {
  load(withSpiders(2));
  engine::GameObject& b = launch();
  // Read after the launch, so the differences below hold only what the hits earn.
  int start = ms().Score();
  ASSERT_TRUE(hitFromBelow(b, 0));
  EXPECT_EQ(ms().Score() - start, 25);
  EXPECT_GT(b.getComponent<engine::Rigidbody>()->velocity().y, 0) << "knocked back up into the field";
  // The same ball's second spider hit, on the other spider, is worth twice as much; so is a third.
  ASSERT_TRUE(hitFromBelow(b, 1));
  // 25 for the first hit plus 50 for the second.
  EXPECT_EQ(ms().Score() - start, 75);
  ASSERT_TRUE(hitFromBelow(b, 0));
  EXPECT_EQ(ms().Score() - start, 125);
  // Three hits leave the counter at 2, in line with the third hit paying the same 50 as the
  // second.
  EXPECT_EQ(b.getComponent<ball>()->HitBug1(), 2);
  // The recoil ends back on the place, at full size.
  frames(10);
  EXPECT_EQ(bugIn(0)->transform().localPosition(), engine::Vec2{});
  EXPECT_EQ(bugIn(0)->transform().localScale(), (engine::Vec2{1, 1}));
  EXPECT_TRUE(settle()) << "the shot still ends in the field";
}

TEST_F(Creatures, StrongestSpiderDropsABallThatFallsAndBecomesLevelOne) {
  load(withSpiders(1));
  Bug& spider = *bugIn(0);
  // Raised before the shot, because the level at the moment of contact sets the points.
  spider.ChangeColor(2);
  engine::GameObject& b = launch();
  int start = ms().Score();
  int fallingBefore = static_cast<int>(e.findAllOnLayer(ballLayers::Falling).size());
  ASSERT_TRUE(hitFromBelow(b, 0));
  // A first hit pays 25 at level 0, 50 at level 1 and 75 at level 2. The spider is at level 1
  // afterwards, so 75 can only come from the old level.
  EXPECT_EQ(ms().Score() - start, 75) << "points from the level before the hit";
  EXPECT_EQ(spider.color, 1);
  EXPECT_EQ(spider.gameObject().getComponent<engine::SpriteRenderer>()->sprite, spider.textures[1]);
  std::vector<engine::GameObject*> falling = e.findAllOnLayer(ballLayers::Falling);
  ASSERT_EQ(static_cast<int>(falling.size()), fallingBefore + 1);
  engine::GameObject* extra = falling.back();
  engine::Vec2 dropped = extra->transform().position();
  EXPECT_NEAR(dropped.x, spider.transform().position().x, 0.5f);
  frames(30);
  EXPECT_LT(extra->transform().position().y, dropped.y - 1) << "the extra ball falls into play";
  // A level-1 spider stays at level 1 and drops nothing: the next ball's first hit is worth 50.
  ASSERT_TRUE(settle());
  engine::GameObject& next = launch();
  int beforeNext = ms().Score();
  size_t fallingNow = e.findAllOnLayer(ballLayers::Falling).size();
  ASSERT_TRUE(hitFromBelow(next, 0));
  EXPECT_EQ(spider.color, 1);
  EXPECT_EQ(ms().Score() - beforeNext, 50);
  // Not an exact match, since balls that were already falling may leave the layer during the hit.
  EXPECT_LE(e.findAllOnLayer(ballLayers::Falling).size(), fallingNow);
}

TEST_F(Creatures, SpiderOnItsWayInDoesNotReactAndIsSolidOnceLanded) {
  load(withSpiders(0));
  creatorBall::Instance->CreateBug({0, 1}, 0);
  frames(2);
  ASSERT_EQ(bugs().size(), 1u);
  Bug& spider = *bugs().front();
  ASSERT_FALSE(spider.landed());
  engine::GameObject& b = launch();
  int start = ms().Score();
  // Starts close under the spider and moves fast, so the ball passes through its position within
  // the six frames that follow.
  send(b, spider.transform().position() - engine::Vec2{0, 0.4f}, {0, 15});
  frames(6);
  EXPECT_EQ(ms().Score(), start);
  EXPECT_EQ(b.getComponent<ball>()->HitBug1(), 0);
  ASSERT_TRUE(runUntil([&] { return spider.landed(); }, 60 * 3));
  EXPECT_NE(spider.gameObject().parent(), nullptr);
  // A landed spider is a child of one place, and the places are children of the common root. Its
  // local position is then zero.
  EXPECT_EQ(spider.gameObject().parent()->parent(), spiderPlaces());
  EXPECT_EQ(spider.transform().localPosition(), engine::Vec2{});
}

TEST_F(Creatures, ComboLevelDecidesTheNewSpidersLevel) {
  load(withSpiders(0));
  struct Case {
    int combo, level;
  };
  // The level does not simply grow with the combo: 3 gives level 1, 4 falls back to 0, and both 5
  // and 15 give 2. Five cases bring five spiders, which stays within the six places, so each case
  // can still add one.
  for (Case c : {Case{0, 0}, Case{3, 1}, Case{4, 0}, Case{5, 2}, Case{15, 2}}) {
    SCOPED_TRACE(c.combo);
    ms().setComboCount(c.combo);
    // From 3 on the combo itself brings the spider; below, one is added by hand.
    if (c.combo < 3) creatorBall::Instance->CreateBug({0, 0}, 0);
    // Counted after the spider was made, so the next check shows that the frame neither adds nor
    // drops one.
    size_t before = bugs().size();
    frames(1);
    ASSERT_EQ(bugs().size(), before);
    EXPECT_EQ(bugs().back()->color, c.level);
  }
  ms().setComboCount(0);
}

TEST_F(Creatures, WithSixSpidersCreateBugStrengthensAPlainOneInstead) {
  load(withSpiders(6));
  // Only place 4 holds a level 0 spider, so the outcome is the same however the creator picks
  // among the plain ones.
  for (int i = 0; i < 6; ++i) bugIn(i)->ChangeColor(i == 4 ? 0 : 2);
  creatorBall::Instance->CreateBug({0, 0}, 0);
  frames(2);
  EXPECT_EQ(bugs().size(), 6u) << "no new spider";
  EXPECT_EQ(bugIn(4)->color, 1);
  // None left at level 0: nothing happens at all.
  creatorBall::Instance->CreateBug({0, 0}, 0);
  frames(2);
  EXPECT_EQ(bugs().size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(bugIn(i)->color, i == 4 ? 1 : 2);
}

TEST_F(Creatures, SpiderArrivingWithNoPlaceFreeIsNotCreated) {
  load(withSpiders(5));
  // Two spiders on their way for one free place.
  creatorBall::Instance->CreateBug({0, 0}, 0);
  creatorBall::Instance->CreateBug({1, 0}, 0);
  frames(3);
  // Five seated and two sent would make seven; the one that finds no place is gone within three
  // frames.
  EXPECT_EQ(bugs().size(), 6u);
  EXPECT_EQ(creatorBall::Instance->PlacedBugs().size(), 6u);
}

TEST_F(Creatures, DestroyBugsSendsTheOnlySpiderAwayAndFreesItsPlace) {
  load(withSpiders(1));
  Bug* spider = bugIn(0);
  engine::Ref<engine::GameObject> gone(&spider->gameObject());
  ms().DestroyBugs();
  // No frame has run since the call, so the place is released before the spider itself is gone.
  EXPECT_TRUE(place(0)->children().empty()) << "the place is free at once";
  EXPECT_TRUE(creatorBall::Instance->PlacedBugs().empty());
  float y0 = gone->transform().position().y;
  frames(30);
  // The object outlives its place: it is still there after 30 frames and is removed later.
  ASSERT_TRUE(gone);
  EXPECT_GT(gone->transform().position().y, y0 + 1) << "it rises out of view";
  ASSERT_TRUE(runUntil([&] { return !gone; }, 60 * 3));
  // With none left nothing happens.
  ms().DestroyBugs();
  frames(2);
  EXPECT_TRUE(bugs().empty());
}

TEST_F(Creatures, DestroyBugsSendsTwoDifferentSpiders) {
  load(withSpiders(4));
  ms().DestroyBugs();
  // Four minus two. Picking the same spider twice would leave three.
  EXPECT_EQ(creatorBall::Instance->PlacedBugs().size(), 2u);
}

TEST_F(Creatures, HitSoundsAreLimitedToFourInAFewTenthsOfASecond) {
  load(withSpiders(2));
  engine::GameObject& b = launch();
  int before = clipCount("bug");
  double started = e.time().time;
  // Five hits in quick succession, alternating spiders.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(hitFromBelow(b, i % 2));
  // Guards the test's own premise: hits spread over a longer time could let the fifth sound play
  // rightly.
  ASSERT_LT(e.time().time - started, 0.3);
  EXPECT_EQ(clipCount("bug") - before, 4);
}

}  // namespace

namespace {

TEST_F(Creatures, ThirdShotInARowThatBurstsNothingSendsTwoSpidersAway) {
  load(withSpiders(3));
  // Blue, red, blue straight up: each settles under the last and no group reaches three.
  const BallColor colours[] = {BallColor::blue, BallColor::red, BallColor::blue};
  for (int shot = 0; shot < 3; ++shot) {
    SCOPED_TRACE(shot);
    ASSERT_TRUE(settle());
    // Checked once the previous shot has settled, so it also shows that one or two misses send no
    // spider away.
    EXPECT_EQ(creatorBall::Instance->PlacedBugs().size(), 3u);
    setLauncherColor(colours[shot]);
    launch();
  }
  ASSERT_TRUE(settle());
  EXPECT_EQ(ms().missedShots, 0) << "the count starts again";
  // The third miss takes two of the three spiders and resets the counter, as checked above.
  EXPECT_EQ(creatorBall::Instance->PlacedBugs().size(), 1u);
}

}  // namespace
