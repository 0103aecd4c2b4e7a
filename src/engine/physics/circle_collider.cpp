/*
 * Checks a circle's radius and builds its Box2D shape from radius, offset and scale.
 */
#include "engine/physics/circle_collider.h"

#include "engine/game_object.h"
#include "engine/platform/log.h"

#include <box2d/box2d.h>

#include <cmath>

namespace engine {

namespace {
// Box2D needs a non-degenerate shape; an object scaled to zero keeps a speck.
constexpr float kMinRadius = 0.001f;
}  // namespace

void CircleCollider::setRadius(float r) {
  if (!(r > 0) || !std::isfinite(r)) {
    log::warn("physics", "{}: circle radius must be positive, got {}", gameObject().name(), r);
    return;
  }
  radius_ = r;
  markShapeDirty();
}

b2Fixture* CircleCollider::createFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) const {
  b2CircleShape shape;
  // A circle cannot stretch, so the larger axis decides: radius 0.5 at scale (2, -3) becomes 1.5.
  // The offset still scales per axis.
  float s = std::max(std::fabs(scale.x), std::fabs(scale.y));
  shape.m_radius = std::max(kMinRadius, radius_ * s);
  shape.m_p.Set(offset().x * scale.x, offset().y * scale.y);
  def.shape = &shape;
  return body.CreateFixture(&def);
}

}  // namespace engine
