/*
 * Supplies a line's points in world space, mapping each through the object's transform when they
 * are local.
 */
#include "engine/render/line_renderer.h"

#include "engine/transform.h"

namespace engine {

std::vector<Vec2> LineRenderer::worldPoints() const {
  if (useWorldSpace) return points;
  std::vector<Vec2> out;
  out.reserve(points.size());
  for (Vec2 p : points) out.push_back(transform().transformPoint(p));
  return out;
}

}  // namespace engine
