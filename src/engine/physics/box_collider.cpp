/*
 * Checks a box's size and builds its Box2D polygon from size, offset and scale.
 */
#include "engine/physics/box_collider.h"

#include "engine/game_object.h"
#include "engine/platform/log.h"

#include <box2d/box2d.h>

#include <cmath>

namespace engine {

namespace {
// Box2D needs a box with some area; an object scaled to zero keeps a speck.
constexpr float kMinHalfExtent = 0.001f;
}  // namespace

void BoxCollider::setSize(Vec2 size) {
  // Written as !(x > 0) so that NaN is refused too; the old size then stays.
  if (!(size.x > 0) || !(size.y > 0) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
    log::warn("physics", "{}: box size must be positive, got {}x{}", gameObject().name(), size.x, size.y);
    return;
  }
  size_ = size;
  markShapeDirty();
}

b2Fixture* BoxCollider::createFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) const {
  b2PolygonShape shape;
  // Box2D takes half extents: width 2 at scale -3 gives 3. The offset keeps the scale's sign, so
  // mirroring moves the box across.
  float hx = std::max(kMinHalfExtent, size_.x * std::fabs(scale.x) * 0.5f);
  float hy = std::max(kMinHalfExtent, size_.y * std::fabs(scale.y) * 0.5f);
  shape.SetAsBox(hx, hy, b2Vec2(offset().x * scale.x, offset().y * scale.y), 0);
  def.shape = &shape;
  return body.CreateFixture(&def);
}

}  // namespace engine
