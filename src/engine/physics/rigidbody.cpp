/*
 * Holds a physics body's settings and passes them to its Box2D body while one exists. Setters
 * store the value, so it can be set while body_ is null; many also write through at once, but a
 * new body type or mass only marks the body dirty for PhysicsWorld. Getters for motion and pose
 * prefer the live body and fall back to the stored field or the transform. Angles are degrees here
 * and radians in Box2D.
 */
#include "engine/physics/rigidbody.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/log.h"

#include <box2d/box2d.h>

namespace engine {

namespace {
b2Vec2 toB2(Vec2 v) {
  return {v.x, v.y};
}
bool finite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}
}  // namespace

PhysicsWorld& Rigidbody::world() const {
  return engine().physics();
}

// Before registration this does nothing; onEnable registers first and marks afterwards, so earlier
// changes are still picked up.
void Rigidbody::markDirty() {
  if (registered_) world().markDirty(*this);
}

void Rigidbody::setBodyType(BodyType type) {
  if (type_ == type) return;
  type_ = type;
  markDirty();
}

void Rigidbody::setGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

Vec2 Rigidbody::velocity() const {
  if (!body_) return velocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody::setVelocity(Vec2 v) {
  if (!finite(v)) {
    log::warn("physics", "{}: ignoring a velocity that is not finite", gameObject().name());
    return;
  }
  velocity_ = v;
  if (body_) body_->SetLinearVelocity(toB2(v));
}

float Rigidbody::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody::setAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody::addForce(Vec2 force) {
  if (finite(force)) pendingForce_ += force;
}

void Rigidbody::addImpulse(Vec2 impulse) {
  if (!finite(impulse)) return;
  // Without an enabled body the impulse is added to pendingImpulse_, so several calls accumulate
  // instead of replacing each other.
  if (body_ && body_->IsEnabled())
    body_->ApplyLinearImpulseToCenter(toB2(impulse), true);
  else
    pendingImpulse_ += impulse;
}

void Rigidbody::setFreezeRotation(bool on) {
  freezeRotation_ = on;
  if (body_) body_->SetFixedRotation(on);
}

float Rigidbody::mass() const {
  if (mass_ > 0) return mass_;
  if (registered_) world().applyPending();  // the body and its colliders may not exist yet
  // With no body even after the pending work, 1 is returned, so a caller can divide by the result.
  return body_ ? body_->GetMass() : 1.0f;
}

void Rigidbody::setMass(float mass) {
  // The negated test also rejects NaN, for which every comparison is false; infinity needs the
  // second test. The old mass stays.
  if (!(mass > 0) || !std::isfinite(mass)) {
    log::warn("physics", "{}: mass must be positive, got {}", gameObject().name(), mass);
    return;
  }
  mass_ = mass;
  markDirty();
}

void Rigidbody::setBullet(bool on) {
  bullet_ = on;
  if (body_) body_->SetBullet(on);
}

Vec2 Rigidbody::position() const {
  if (!body_) return transform().position();
  b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

float Rigidbody::rotation() const {
  return body_ ? body_->GetAngle() * kRad2Deg : transform().rotation();
}

void Rigidbody::onEnable() {
  if (!registered_) world().registerBody(*this);
  markDirty();
}

void Rigidbody::onDisable() {
  markDirty();
}

void Rigidbody::onDestroy() {
  if (registered_) world().unregisterBody(*this);
}

}  // namespace engine
