/*
 * Evaluates the curve with one static formula, used for stored and passed points alike.
 */
#include "map/SplineCurve.h"

void SplineCurve::ApplyPoints(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, engine::Vec2 p4) {
  _points = {p1, p2, p3, p4};
}

engine::Vec2 SplineCurve::GetPoint(float t) const {
  return GetPoint(_points[0], _points[1], _points[2], _points[3], t);
}

engine::Vec2 SplineCurve::GetPoint(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d, float t) {
  float t2 = t * t, t3 = t2 * t;
  // At t = 0 this leaves half of 2b, which is b; at t = 1 the terms of a, b and d cancel and leave
  // c.
  return 0.5f * ((-1 * a + 3 * b - 3 * c + d) * t3 + (2 * a - 5 * b + 4 * c - d) * t2 + (c - a) * t + 2 * b);
}
