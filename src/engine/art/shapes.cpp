/*
 * Computes signed distances for the shapes that need more than one line, ready for coverage to
 * turn into soft edges.
 */
#include "engine/art/shapes.h"

namespace engine::sdf {

float roundedBox(Vec2f p, Vec2f centre, Vec2f half, float radius) {
  // Folds p into one quadrant, measured from the centre of the corner's arc; both parts are
  // positive only beside a corner.
  Vec2f q{std::abs(p.x - centre.x) - half.x + radius, std::abs(p.y - centre.y) - half.y + radius};
  Vec2f outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float segment(Vec2f p, Vec2f a, Vec2f b, float halfWidth) {
  Vec2f pa = p - a;
  Vec2f ba = b - a;
  float len2 = dot(ba, ba);
  // A stroke of no length becomes a circle round a.
  float h = len2 > 0.0f ? std::clamp(dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
  return length(pa - ba * h) - halfWidth;
}

float polygon(Vec2f p, std::span<const Vec2f> v) {
  if (v.size() < 3) return 1e9f;
  float d = dot(p - v[0], p - v[0]);
  float sign = 1.0f;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    Vec2f e = v[j] - v[i];
    Vec2f w = p - v[i];
    Vec2f b = w - e * std::clamp(dot(w, e) / dot(e, e), 0.0f, 1.0f);
    // Distances stay squared until the end, so one square root serves all edges.
    d = std::min(d, dot(b, b));
    // Winding test: flip the sign each time the edge crosses the horizontal through p.
    bool c1 = p.y >= v[i].y;
    bool c2 = p.y < v[j].y;
    bool c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(d);
}

}  // namespace engine::sdf
