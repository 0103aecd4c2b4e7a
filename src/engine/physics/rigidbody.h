#pragma once
// A moving body: dynamic (forces, gravity, contacts) or kinematic (moved by
// velocity or by code). Colliders on the same object attach to it; without one
// an object's colliders are static and follow its transform.

#include "engine/component.h"
#include "engine/math.h"

class b2Body;

namespace engine {

class PhysicsWorld;

class Rigidbody final : public Component {
 public:
  enum class BodyType { Dynamic, Kinematic };

  void setBodyType(BodyType type);
  BodyType bodyType() const { return type_; }
  bool isKinematic() const { return type_ == BodyType::Kinematic; }
  void setKinematic(bool on) { setBodyType(on ? BodyType::Kinematic : BodyType::Dynamic); }

  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);

  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second
  void setAngularVelocity(float degreesPerSecond);

  /// Pushes during the next step only.
  void addForce(Vec2 force);
  /// Changes the velocity at once by impulse / mass.
  void addImpulse(Vec2 impulse);
  /// Applied every step until changed; zero turns it off.
  void setConstantForce(Vec2 force) { constantForce_ = force; }
  Vec2 constantForce() const { return constantForce_; }

  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool on);
  /// Total mass; by default it follows the colliders' areas (density 1).
  float mass() const;
  void setMass(float mass);
  /// Swept against other moving bodies too, so a fast ball cannot pass through
  /// one. On by default for dynamic bodies.
  bool isBullet() const { return bullet_; }
  void setBullet(bool on);

  /// Body position in world units (the transform's until the body exists).
  Vec2 position() const;
  float rotation() const;  // degrees

  // Hooks
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class PhysicsProbe;
  PhysicsWorld& world() const;
  void markDirty();

  BodyType type_ = BodyType::Dynamic;
  float gravityScale_ = 1;
  Vec2 velocity_{};
  float angularVelocity_ = 0;  // degrees per second
  Vec2 pendingForce_{};
  Vec2 pendingImpulse_{};
  Vec2 constantForce_{};
  bool freezeRotation_ = false;
  float mass_ = 0;  // 0: from the colliders
  bool bullet_ = true;

  // Owned by PhysicsWorld.
  b2Body* body_ = nullptr;
  bool registered_ = false;
  bool dirty_ = false;
  Vec2 writtenPos_{};  // what the last write-back left in the transform
  float writtenRot_ = 0;
};

}  // namespace engine
