/*
 * Tests the dotted aiming line in a played scene: a press at a world position makes the line
 * compute its corner points, and the tests read them from `DrawLine::waypoints` together with the
 * dots shown on each leg. Point 0 is the start, point 1 the end of the first leg and point 2 the
 * end of the rebound leg, which falls together with point 1 when the aim meets a ball. The points
 * are static, so they hold the latest computed aim. A level has to be loaded before the first
 * press, and the loops release the button and run frames before they aim again.
 */
#include "ball/LinePoint.h"
#include "scenes/pots_content.h"
#include "support/played_scene.h"

#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"

#include <cmath>

namespace {

using engine::Vec2;
using AimingLine = PlayedScene;

const std::string kField = verticalLevel(" 1 3 1 3 1 3 1 3 1 3 1\n");
// Just inside the left wall, low enough that nothing but the wall is in the way.
constexpr Vec2 kLeftWall{-3.9f, -2.6f};

/// How many dots of `spacing` fit on a leg shorter than `length`.
int dotsFor(float length, float spacing, int most) {
  // Dots stand at 0, `spacing`, twice `spacing` and so on, so one exactly at `length` does not
  // count. With a length of 1 and a spacing of 2/3 the dots at 0 and 0.667 fit and the one at
  // 1.333 does not, which gives 2. A length of zero gives none.
  int n = 0;
  while (n < most && n * spacing < length) ++n;
  return n;
}

TEST_F(AimingLine, AimingAtABallEndsTheFirstLegAtItWithNoSecondLeg) {
  load(kField);
  float lowestRow = cellPos(1, 5).y;
  pressAt({0.2f, 3});
  DrawLine& dl = drawLine();
  Vec2 end = DrawLine::waypoints[1];
  EXPECT_LT(end.y, lowestRow);
  EXPECT_GT(end.y, lowestRow - 0.6f) << "the leg ends at the ball's edge";
  EXPECT_EQ(DrawLine::waypoints[2], end);
  EXPECT_EQ(dl.shownSecondLeg(), 0);
  float length = (end - DrawLine::waypoints[0]).length();
  // The first leg has a dot every 2/3 of a unit and at most 15 of them, a cap reached once the leg
  // is longer than 14 spacings, about 9.33 units.
  EXPECT_EQ(dl.shownFirstLeg(), dotsFor(length, 1 / 1.5f, 15));
}

class AimingAtAWall : public AimingLine, public ::testing::WithParamInterface<float> {};

TEST_P(AimingAtAWall, ShowsExactlyThreeReboundDotsMirroredBackIntoTheField) {
  const float side = GetParam();  // -1 the left wall, +1 the right one
  load(kField);
  // For side -1 this is x = -3.9 and for side +1 it is x = 3.9, in both cases slightly past the
  // wall contact expected at 3.85.
  pressAt({kLeftWall.x * -side, kLeftWall.y});
  DrawLine& dl = drawLine();
  Vec2 hit = DrawLine::waypoints[1];
  EXPECT_NEAR(hit.x, 3.85f * side, 0.02f);
  EXPECT_EQ(dl.shownSecondLeg(), 3);
  // The rebound leg is the first leg mirrored off the wall: back toward the middle, still rising.
  Vec2 in = (hit - DrawLine::waypoints[0]).normalized();
  // `startPoint` is a dot's resting place. The transform would not do here, because the dots crawl
  // along the line.
  auto at = [&](int i) { return dl.pointers2[i]->getComponent<LinePoint>()->startPoint; };
  EXPECT_EQ(at(0), hit);
  Vec2 out = (at(2) - at(0)).normalized();
  EXPECT_NEAR(out.x, -in.x, 1e-3f);
  EXPECT_NEAR(out.y, in.y, 1e-3f);
  // The three rebound dots stand 0.5 apart from the wall on.
  EXPECT_NEAR(engine::distance(at(0), at(1)), 0.5f, 1e-4f);
  EXPECT_NEAR(engine::distance(at(1), at(2)), 0.5f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(BothWalls, AimingAtAWall, ::testing::Values(-1.0f, 1.0f));

TEST_F(AimingLine, TheCastPassesTheNamedBordersAndOtherLayers) {
  load(kField);
  // Both borders already stand in the scene. The strips below borrow their names, and since a
  // strip with another name on the same layer does stop the aim, it is the name that lets it
  // through.
  ASSERT_NE(e.find("GameOverBorder"), nullptr);
  ASSERT_NE(e.find("borderForRoundedLevels"), nullptr);
  struct Case {
    const char* name;
    const char* layer;
    bool passes;
  };
  // A strip across the aim, between the launcher and the wall.
  for (Case c : {Case{"GameOverBorder", "Border", true}, Case{"borderForRoundedLevels", "Border", true},
                 Case{"Strip", "Falling", true}, Case{"Strip", "Border", false}}) {
    SCOPED_TRACE(std::string(c.name) + " on " + c.layer);
    auto& strip = e.createObject(c.name);
    strip.setLayer(e.nameToLayer(c.layer));
    strip.transform().setPosition({-2, -3.7f});
    // The strip covers x from -2.5 to -1.5 and y from -3.725 to -3.675. The aim from (0, -4.6) to
    // the wall reaches its lower edge near x = -1.7, so it cannot slip past either end.
    strip.addComponent<engine::BoxCollider>().setSize({1, 0.05f});
    pressAt(kLeftWall);
    Vec2 end = DrawLine::waypoints[1];
    if (c.passes) {
      EXPECT_NEAR(end.x, -3.85f, 0.02f);
      EXPECT_EQ(drawLine().shownSecondLeg(), 3);
    } else {
      // The aim comes from below and stops at the strip's lower edge: -3.7 less half the height of
      // 0.05.
      EXPECT_NEAR(end.y, -3.725f, 0.02f);
    }
    // The strip must be gone and the button up before the next case, or its aim could still meet
    // this strip.
    e.destroy(&strip);
    e.input().buttonReleased(0, toScreen({0, -6}));
    frames(2);
  }
}

TEST_F(AimingLine, AFirstLegShorterThanTwoThirdsShowsOneDot) {
  load(kField);
  auto& wall = e.createObject("CloseWall");
  wall.setLayer(e.nameToLayer("Border"));
  wall.transform().setPosition({0, -4.1f});
  // The lower edge lies at -4.1 - 0.05 = -4.15, which is 0.45 above the start at -4.6. That is
  // less than one spacing of 2/3, so the dot at the start is the one that fits.
  wall.addComponent<engine::BoxCollider>().setSize({1, 0.1f});
  pressAt({0, 1});
  EXPECT_NEAR(DrawLine::waypoints[1].y, -4.15f, 0.01f);
  EXPECT_EQ(drawLine().shownFirstLeg(), 1);
  EXPECT_EQ(drawLine().pointers[0]->getComponent<LinePoint>()->startPoint, DrawLine::waypoints[0]);
}

TEST_F(AimingLine, AStillPointerDoesNotRecomputeButTheDotsCrawl) {
  load(kField);
  pressAt({0.2f, 3});
  DrawLine& dl = drawLine();
  int computed = dl.recomputeCount();
  engine::GameObject& dot = *dl.pointers[0];
  auto& crawl = *dot.getComponent<LinePoint>();
  Vec2 placed = crawl.startPoint;
  Vec2 before = dot.transform().position();
  frames(3);
  EXPECT_EQ(dl.recomputeCount(), computed);
  EXPECT_EQ(crawl.startPoint, placed);
  EXPECT_NE(dot.transform().position(), before) << "the dot crawls toward the next one";
  // 2/3 of a unit at 5 units a second: back at its own place after 8 frames.
  frames(5);
  // At 60 frames a second the three frames and the five after them last 0.133 s. At 5 units a
  // second that is 0.667 units, one whole spacing, so the crawl has just wrapped round.
  EXPECT_NEAR(engine::distance(dot.transform().position(), placed), 0, 1e-3f);
  moveTo({0.5f, 3});
  EXPECT_EQ(dl.recomputeCount(), computed + 1);
}

TEST_F(AimingLine, StopControlFreezesTheLineAndReleaseHidesIt) {
  load(kField);
  pressAt(kLeftWall);
  DrawLine& dl = drawLine();
  int computed = dl.recomputeCount();
  Vec2 end = DrawLine::waypoints[1];
  auto shown = [&] {
    int n = 0;
    for (auto& d : dl.pointers)
      if (d->getComponent<engine::SpriteRenderer>()->enabled()) ++n;
    return n;
  };
  int visible = shown();
  // With no dots shown at this point, the later check that their number stays the same would prove
  // nothing.
  ASSERT_GT(visible, 0);
  mainscript::StopControl = true;
  moveTo({0.2f, 3});
  EXPECT_EQ(dl.recomputeCount(), computed);
  EXPECT_EQ(DrawLine::waypoints[1], end);
  EXPECT_EQ(shown(), visible);
  // The flag is not tied to one object of the scene, so it is set back here, before the release
  // that has to hide the dots.
  mainscript::StopControl = false;
  e.input().buttonReleased(0, toScreen({0, -6}));
  frames(1);
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(dl.shownSecondLeg(), 3) << "a release hides the dots without recomputing";
}

TEST_F(AimingLine, APressAndReleaseInOneFrameLeavesNoLineBehindTheHoveringPointer) {
  load(kField);
  DrawLine& dl = drawLine();
  auto shown = [&] {
    int n = 0;
    for (auto& d : dl.pointers)
      if (d->getComponent<engine::SpriteRenderer>()->enabled()) ++n;
    return n;
  };
  // A touchpad tap: both events reach the same frame.
  Vec2 tap = toScreen({0.2f, 3});
  e.input().pointerMoved(tap);
  e.input().buttonPressed(0, tap);
  e.input().buttonReleased(0, tap);
  frames(1);
  // Read after the tap's frame, so whatever the tap itself computed is left out and the count
  // covers the hovering moves alone.
  int computed = dl.recomputeCount();
  moveTo({-1, 2});
  moveTo({1, 2});
  EXPECT_FALSE(dl.draw);
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(dl.recomputeCount(), computed) << "no ray is cast for a pointer with no button held";
  // A release followed by a new press in one frame still holds the button: the line shows.
  pressAt({0.2f, 3});
  e.input().buttonReleased(0, tap);
  e.input().buttonPressed(0, tap);
  frames(1);
  EXPECT_TRUE(dl.draw);
  EXPECT_GT(shown(), 0);
}

// The angle is taken from the ball at (0, -4.6) and kept between 15 and 165 degrees. The aim at
// (-3.9, -4.0) lies 3.9 to the left and 0.6 up, about 171 degrees, and becomes 165. The aim at
// (1.5, -5.5) points below the horizontal and becomes 15.
TEST_F(AimingLine, AFlatAimIsRaisedToTheShallowestShotAndALowOneShowsGrey) {
  load(kField);
  auto degrees = [](Vec2 d) { return std::atan2(d.y, d.x) / engine::kDeg2Rad; };
  struct Case {
    Vec2 aim;
    float degrees;  // the line's way above the horizontal, toward the right
    // This follows the height of the pointer, not the raised angle. Shots start at -4.6 + 0.5 =
    // -4.1: an aim at height -4.0 lies above that and shoots, one at -4.3 lies below and does not,
    // though both lines are drawn at 165 degrees.
    bool shoots;
  };
  // The launcher ball waits at (0, -4.6); a release shoots from half a unit above it.
  for (Case c : {Case{{0.2f, 3}, degrees(Vec2{0.2f, 7.6f}), true}, Case{{-3.9f, -4.0f}, 165, true},
                 Case{{-2, -4.3f}, 165, false}, Case{{1.5f, -5.5f}, 15, false}}) {
    SCOPED_TRACE(testing::Message() << "aim " << c.aim.x << ", " << c.aim.y);
    pressAt(c.aim);
    DrawLine& dl = drawLine();
    EXPECT_EQ(dl.aimShoots(), c.shoots);
    EXPECT_NEAR(degrees(dl.aimDirection()), c.degrees, 0.01f);
    EXPECT_NEAR(degrees(DrawLine::waypoints[1] - DrawLine::waypoints[0]), c.degrees, 0.01f);
    ASSERT_GT(dl.shownFirstLeg(), 0);
    engine::Color dot = dl.pointers[0]->getComponent<engine::SpriteRenderer>()->color;
    EXPECT_EQ(dot == DrawLine::kNoShotColour, !c.shoots) << "grey exactly where a release shoots nothing";
    e.input().buttonReleased(0, toScreen({0, -6}));
    frames(2);
  }
}

TEST_F(AimingLine, DotsTakeTheCatapultBallsColour) {
  load(kField);
  catapult()->getComponent<ColorBallScript>()->SetColor(BallColor::red);
  pressAt({0.2f, 3});
  engine::Color c = drawLine().pointers[0]->getComponent<engine::SpriteRenderer>()->color;
  EXPECT_EQ(c.a, 1);
  // A margin is asked for instead of an exact colour, so the shade of red may change as long as
  // red clearly leads.
  EXPECT_GT(c.r, c.g + 0.2f);
  EXPECT_GT(c.r, c.b + 0.2f);
}

}  // namespace
