/*
 * Follows the centre of a flying ball as a ray for at most two legs, the second one mirrored by a
 * side wall. On each leg the nearest of field ball, blocker, top and wall decides whether the path
 * ends, fails or turns.
 */
#include "app/bot_aim.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace hexpop {

namespace {

using engine::Vec2;

// Distance along the ray to the circle of radius r around c, if it meets it ahead.
std::optional<float> rayCircle(Vec2 from, Vec2 d, Vec2 c, float r) {
  // With d of unit length, t solves t² + 2bt + cc = 0 and the smaller root is the entry. A circle
  // of radius 0.66 centred 3 straight ahead gives b = -3, cc = 8.5644 and t = 2.34.
  Vec2 m = from - c;
  float b = engine::dot(m, d);
  float cc = engine::dot(m, m) - r * r;
  if (cc > 0 && b > 0) return std::nullopt;
  float disc = b * b - cc;
  if (disc < 0) return std::nullopt;
  float t = -b - std::sqrt(disc);
  // A start inside the circle has its entry behind it and counts as touching at once.
  return t < 0 ? 0 : t;
}

}  // namespace

// The first ball the ray meets at contact distance r: its index and the distance along the ray.
std::pair<int, float> firstBall(const ShotSpace& space, Vec2 from, Vec2 d, float r) {
  std::pair<int, float> best{-1, 1e9f};
  for (int i = 0; i < static_cast<int>(space.balls.size()); ++i)
    if (auto t = rayCircle(from, d, space.balls[i], r); t && *t < best.second) best = {i, *t};
  return best;
}

std::optional<ShotPath> tracePath(const ShotSpace& space, Vec2 from, Vec2 d) {
  ShotPath path;
  for (int leg = 0; leg < 2; ++leg) {
    const auto [far, tFar] = firstBall(space, from, d, kContactFar);
    const auto [near, tNear] = firstBall(space, from, d, kContactNear);
    float tBlock = 1e9f;
    for (Vec2 b : space.blockers)
      if (auto t = rayCircle(from, d, b, kBlockerContact); t && *t < tBlock) tBlock = *t;
    float tTop = d.y > 0 ? (space.top - from.y) / d.y : 1e9f;
    float tWall = d.x < 0   ? (space.wallLeft - from.x) / d.x
                  : d.x > 0 ? (space.wallRight - from.x) / d.x
                            : 1e9f;
    if (tBlock < std::min({tFar, tTop, tWall})) return std::nullopt;
    if (far >= 0 && tFar <= tTop && tFar <= tWall) {
      const Vec2 ball = space.balls[far];
      // The ray may meet the widest circle yet miss the narrower ones, so each distance falls back
      // to the wider one's.
      const float t = rayCircle(from, d, ball, kContact).value_or(tFar);
      path.stop = from + d * t;
      path.early = from + d * tFar;
      path.late = from + d * rayCircle(from, d, ball, kContactNear).value_or(t);
      path.sure = path.sure && near == far;
      return path;
    }
    if (tTop <= tWall) {
      if (!space.topStops) return std::nullopt;
      path.stop = path.early = path.late = from + d * tTop;
      return path;
    }
    if (leg == 1) return std::nullopt;
    from = from + d * tWall;
    // Only x flips, so the direction keeps its unit length.
    d = {-d.x, d.y};
    path.banked = true;
    path.wall = from;
  }
  return std::nullopt;
}

}  // namespace hexpop
