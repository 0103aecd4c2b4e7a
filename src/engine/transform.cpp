/*
 * Derives world poses from local values by walking up the parents on each call, with no cache
 * here. The world setters go the other way: they convert into the parent's space, store a local
 * value and raise the shared change counter.
 */
#include "engine/transform.h"

#include "engine/game_object.h"

namespace engine {

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Vec2 Transform::position() const {
  const Transform* p = parent();
  return p ? p->transformPoint(localPos_) : localPos_;
}

void Transform::setPosition(Vec2 world) {
  const Transform* p = parent();
  localPos_ = p ? p->inverseTransformPoint(world) : world;
  ++changes_;
}

float Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() + localRot_ : localRot_;
}

void Transform::setRotation(float worldDegrees) {
  const Transform* p = parent();
  localRot_ = p ? worldDegrees - p->rotation() : worldDegrees;
  ++changes_;
}

Vec2 Transform::lossyScale() const {
  const Transform* p = parent();
  if (!p) return localScale_;
  Vec2 ps = p->lossyScale();
  return {ps.x * localScale_.x, ps.y * localScale_.y};
}

Vec2 Transform::transformPoint(Vec2 local) const {
  Vec2 s = lossyScale();
  return position() + rotate({local.x * s.x, local.y * s.y}, rotation());
}

// Undoes transformPoint in reverse order: subtract the position, turn back, divide by the scale.
// An axis with zero scale gives 0 instead of a division by zero.
Vec2 Transform::inverseTransformPoint(Vec2 world) const {
  Vec2 s = lossyScale();
  Vec2 v = rotate(world - position(), -rotation());
  return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0};
}

}  // namespace engine
