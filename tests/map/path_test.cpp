/*
 * Checks the road between map nodes and the character's walk along it. Path turns its waypoints
 * into straight or curved segments, taking four waypoints at a time for SplineCurve, and
 * WaypointsMover follows those segments frame by frame until it reaches the target and calls the
 * given action. The fixture builds both in a fresh engine, which owns the objects its raw pointers
 * lead to, so build() has to run before any other helper.
 */
#include "map/Path.h"

#include "map/SplineCurve.h"
#include "map/WaypointsMover.h"

#include "engine/engine.h"
#include "engine/platform/log.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vec2;

// A path of waypoints on a zigzag, and a mover on it.
class PathScene : public ::testing::Test {
 protected:
  engine::Engine e{1};
  Path* path = nullptr;
  WaypointsMover* mover = nullptr;

  void build(int points, bool curved, float speed = 2) {
    engine::log::silence();
    engine::GameObject& p = e.createObject("Path");
    path = &p.addComponent<Path>();
    path->IsCurved = curved;
    for (int i = 0; i < points; ++i) {
      engine::GameObject& w = e.createObject(std::to_string(i).insert(0, "W"), &p);
      // Even waypoints lie at x = 0 and odd ones at x = 1, one unit higher each time, so every
      // segment between neighbours is √2 long.
      w.transform().setPosition({i % 2 == 0 ? 0.0f : 1.0f, static_cast<float>(i)});
      path->Waypoints.emplace_back(&w);
    }
    mover = &e.createObject("Character").addComponent<WaypointsMover>();
    mover->Path = path;
    mover->Speed = speed;
    // One frame runs with the path and speed already set, before any walk is asked for.
    e.frame(1 / 60.f);
  }
  engine::GameObject* waypoint(int i) { return path->Waypoints[i].get(); }
  Vec2 character() { return mover->transform().position(); }
  /// The waypoints the character reaches after leaving `from`, in order.
  std::vector<int> walk(int from, int to, int* calls) {
    std::vector<int> visited;
    // The action only adds to *calls, so a caller can pass one counter through several walks.
    mover->Move(waypoint(from), waypoint(to), [calls] { ++*calls; });
    // The frame limit ends the loop if the mover never stops. At speed 2 a segment takes about
    // 0.71 s, or 43 frames, so a few segments stay far below it.
    for (int f = 0; f < 2000 && mover->IsRunning(); ++f) {
      e.frame(1 / 60.f);
      for (int i = 0; i < path->Count(); ++i)
        if ((character() - path->PointAt(i)).length() < 1e-4f && (visited.empty() || visited.back() != i))
          visited.push_back(i);
    }
    return visited;
  }
};

TEST(SplineCurve, PassesThroughTheInnerPointsAndFollowsTheFormula) {
  Vec2 a{0, 0}, b{1, 2}, c{3, 3}, d{4, 0};
  // At t = 0 only the 2b term is left, so the result is exactly b; at t = 1 four terms are summed,
  // hence the tolerance.
  EXPECT_EQ(SplineCurve::GetPoint(a, b, c, d, 0), b);
  Vec2 end = SplineCurve::GetPoint(a, b, c, d, 1);
  EXPECT_NEAR(end.x, c.x, 1e-5f);
  EXPECT_NEAR(end.y, c.y, 1e-5f);
  // 0.5 × ((−a + 3b − 3c + d)t³ + (2a − 5b + 4c − d)t² + (−a + c)t + 2b) at t = 0.5
  Vec2 mid = SplineCurve::GetPoint(a, b, c, d, 0.5f);
  // For x: 0.5 × (−2 × 0.125 + 3 × 0.25 + 3 × 0.5 + 2) = 2. For y: 0.5 × (−3 × 0.125 + 2 × 0.25 +
  // 3 × 0.5 + 4) = 2.8125.
  EXPECT_NEAR(mid.x, 2.0f, 1e-5f);
  EXPECT_NEAR(mid.y, 2.8125f, 1e-5f);
  SplineCurve curve;
  curve.ApplyPoints(a, b, c, d);
  EXPECT_EQ(curve.GetPoint(0.5f), mid);
}

TEST_F(PathScene, SplineIndexesRepeatTheEndWaypoints) {
  build(6, true);
  struct Case {
    int base;
    bool forward;
    std::array<int, 4> expected;
  };
  // Forward from i the indexes are i−1, i, i+1, i+2; backward they are i+1, i, i−1, i−2. Each is
  // held within 0 to 5, so base 4 forward asks for 6 and gets 5 again. The curve runs between the
  // middle two.
  for (const Case& c : {Case{0, true, {0, 0, 1, 2}}, Case{2, true, {1, 2, 3, 4}}, Case{4, true, {3, 4, 5, 5}},
                        Case{5, false, {5, 5, 4, 3}}, Case{1, false, {2, 1, 0, 0}}}) {
    SCOPED_TRACE(c.base);
    EXPECT_EQ(path->GetSplinePointIndexes(c.base, c.forward), c.expected);
  }
}

TEST_F(PathScene, LengthsIncludeTheClosingSegment) {
  build(3, false);  // (0,0) (1,1) (0,2)
  EXPECT_NEAR(path->GetLength(0), std::sqrt(2.0f), 1e-5f);
  // The last waypoint's segment leads back to the first, from (0,2) to (0,0), and the total counts
  // it as well.
  EXPECT_NEAR(path->GetLength(2), 2.0f, 1e-5f);
  EXPECT_NEAR(path->GetLength(), 2 * std::sqrt(2.0f) + 2, 1e-5f);
}

TEST_F(PathScene, SampledSegmentHasElevenPointsFromOneWaypointToTheNext) {
  build(5, true);
  std::vector<Vec2> points = path->GetDivededPoints(2);
  ASSERT_EQ(points.size(), 11u);
  EXPECT_EQ(points.front(), path->PointAt(2));
  EXPECT_NEAR(points.back().x, path->PointAt(3).x, 1e-5f);
  EXPECT_NEAR(points.back().y, path->PointAt(3).y, 1e-5f);
  // The drawn road joins the parts without repeating their shared ends.
  EXPECT_EQ(path->DrawnLine().size(), 4u * 10 + 1);
}

TEST_F(PathScene, StraightWalkVisitsEachWaypointAndCallsTheActionOnceOnArrival) {
  build(7, false);
  int calls = 0;
  EXPECT_EQ(walk(2, 5, &calls), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(walk(5, 2, &calls), (std::vector<int>{4, 3, 2}));
  EXPECT_EQ(calls, 2);
}

TEST_F(PathScene, CurvedWalkEndsOnTheTargetAfterTheStraightLengthOverSpeed) {
  build(5, true, 2);
  int calls = 0;
  int frames = 0;
  mover->Move(waypoint(0), waypoint(3), [&] { ++calls; });
  while (mover->IsRunning() && frames < 1000) {
    e.frame(1 / 60.f);
    ++frames;
  }
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(character(), path->PointAt(3));
  // The walk is timed by straight lengths even on a curve: 3 × √2 / 2 is about 2.12 s, or 127
  // frames.
  float seconds = (path->GetLength(0) + path->GetLength(1) + path->GetLength(2)) / 2;
  // One frame per segment is spent changing segments.
  EXPECT_NEAR(frames / 60.0f, seconds, 4 / 60.0f);
}

TEST_F(PathScene, CurvedFirstSegmentStartsOnWaypointZeroTwice) {
  build(4, true, 1);
  mover->Move(waypoint(0), waypoint(1), nullptr);
  e.frame(1 / 60.f);
  // The curve through (w0, w0, w1, w2) at the time walked so far.
  float t = (1 / 60.0f) / path->GetLength(0);
  Vec2 expected =
      SplineCurve::GetPoint(path->PointAt(0), path->PointAt(0), path->PointAt(1), path->PointAt(2), t);
  EXPECT_NEAR(character().x, expected.x, 1e-4f);
  EXPECT_NEAR(character().y, expected.y, 1e-4f);
}

TEST_F(PathScene, AWalkAskedWhileWalkingIsDroppedAndAWalkToItselfEndsAtOnce) {
  build(5, false);
  int first = 0, second = 0, same = 0;
  mover->Move(waypoint(0), waypoint(4), [&] { ++first; });
  // The first walk is still running, so this one is dropped together with its action, and the
  // character ends on 4.
  mover->Move(waypoint(4), waypoint(0), [&] { ++second; });
  for (int f = 0; f < 600 && mover->IsRunning(); ++f) e.frame(1 / 60.f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(character(), path->PointAt(4));
  mover->Move(waypoint(2), waypoint(2), [&] { ++same; });
  // The action has run inside Move itself: no frame passes before this check.
  EXPECT_EQ(same, 1);
  EXPECT_FALSE(mover->IsRunning());
}

}  // namespace
