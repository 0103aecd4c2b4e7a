#pragma once
// The fixtures of a Box2D world that overlap a circle, nearest centre first: the one rule the
// physics world's queries and its probes share, so both give the same colliders in the same order.

#include "engine/math.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

namespace engine::detail {

/// The fixtures `accept` lets through that overlap the circle, by the squared distance from the
/// centre to their bounding box's centre (a stable order: ties stay in Box2D's order).
template <class Accept>
std::vector<b2Fixture*> circleOverlaps(b2World& world, Vec2 centre, float radius, Accept&& accept) {
  struct Callback final : b2QueryCallback {
    b2CircleShape circle;
    b2Transform xf;
    Accept& accept;
    std::vector<std::pair<b2Fixture*, float>> found;
    Callback(Vec2 c, float r, Accept& a) : xf(b2Vec2(c.x, c.y), b2Rot(0)), accept(a) { circle.m_radius = r; }
    bool ReportFixture(b2Fixture* f) override {
      if (!accept(f)) return true;
      if (!b2TestOverlap(&circle, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) return true;
      found.emplace_back(f, (f->GetAABB(0).GetCenter() - xf.p).LengthSquared());
      return true;
    }
  } cb(centre, radius, accept);
  b2AABB box;
  box.lowerBound = b2Vec2(centre.x - radius, centre.y - radius);
  box.upperBound = b2Vec2(centre.x + radius, centre.y + radius);
  world.QueryAABB(&cb, box);
  std::stable_sort(cb.found.begin(), cb.found.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
  std::vector<b2Fixture*> out;
  out.reserve(cb.found.size());
  for (const auto& f : cb.found) out.push_back(f.first);
  return out;
}

}  // namespace engine::detail
