#pragma once
// One segment of a uniform Catmull–Rom spline through four points: it runs from the second
// point (t = 0) to the third (t = 1); the outer two shape the bends at its ends.

#include "engine/math.h"

#include <array>

class SplineCurve final {
 public:
  void ApplyPoints(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, engine::Vec2 p4);
  /// The point at t on the stored points, in their stored order.
  engine::Vec2 GetPoint(float t) const;
  static engine::Vec2 GetPoint(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d, float t);

 private:
  std::array<engine::Vec2, 4> _points{};
};
