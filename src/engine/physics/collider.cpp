/*
 * Records changes to a collider's shape, material and layer as dirty flags and queues it with the
 * physics world, instead of touching Box2D here.
 */
#include "engine/physics/collider.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/physics_world.h"

namespace engine {

PhysicsWorld& Collider::world() const {
  return engine().physics();
}

void Collider::markShapeDirty() {
  shapeDirty_ = true;
  // Before registration just the flag is kept; onEnable marks the shape again after registering.
  if (registered_) world().markDirty(*this);
}

void Collider::setTrigger(bool on) {
  if (trigger_ == on) return;
  trigger_ = on;
  markShapeDirty();
}

void Collider::setOffset(Vec2 offset) {
  if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) return;
  offset_ = offset;
  markShapeDirty();
}

void Collider::setFriction(float f) {
  // Negative values become 0, and so does NaN, because std::max keeps its first argument when the
  // comparison fails.
  friction_ = std::max(0.0f, f);
  markShapeDirty();
}

void Collider::setBounciness(float b) {
  bounciness_ = std::max(0.0f, b);
  markShapeDirty();
}

Rigidbody* Collider::attachedRigidbody() const {
  return gameObject().getComponent<Rigidbody>();
}

void Collider::onEnable() {
  if (!registered_) world().registerCollider(*this);
  markShapeDirty();
}

void Collider::onDisable() {
  // Disabling leaves it registered; onDestroy unregisters it.
  markShapeDirty();
}

void Collider::onDestroy() {
  if (registered_) world().unregisterCollider(*this);
}

void Collider::onLayerChanged() {
  if (!registered_) return;
  filterDirty_ = true;
  world().markDirty(*this);
}

}  // namespace engine
