#pragma once
// The shape of an object for contacts and queries. Switch it on and off with
// Component::setEnabled; sizes are world units scaled by the object's lossy scale.

#include "engine/component.h"
#include "engine/math.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
 public:
  /// A trigger reports overlaps (onTriggerEnter) and never pushes.
  bool isTrigger() const { return trigger_; }
  void setTrigger(bool on);
  /// Centre of the shape relative to the object, in the object's local units.
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);
  float friction() const { return friction_; }
  void setFriction(float f);
  /// 0 = no bounce, 1 = perfectly elastic.
  float bounciness() const { return bounciness_; }
  void setBounciness(float b);

  /// The Rigidbody on the same object, or nullptr for a static collider.
  Rigidbody* attachedRigidbody() const;

  // Hooks
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void onLayerChanged() override;

 protected:
  /// Rebuilds the shape at the next safe point.
  void markShapeDirty();
  /// Makes this collider's fixture on `body`, sizes multiplied by `scale`.
  virtual b2Fixture* createFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) const = 0;

 private:
  friend class PhysicsWorld;
  friend class PhysicsProbe;
  PhysicsWorld& world() const;

  bool trigger_ = false;
  Vec2 offset_{};
  float friction_ = 0.4f;
  float bounciness_ = 0;

  // Owned by PhysicsWorld.
  b2Fixture* fixture_ = nullptr;
  b2Body* staticBody_ = nullptr;  // own body while no Rigidbody holds the fixture
  bool registered_ = false;
  bool dirty_ = false;        // in the world's rebuild list
  bool shapeDirty_ = true;    // fixture must be made again
  bool filterDirty_ = false;  // layer changed: refilter
  Vec2 builtScale_{1, 1};
  Vec2 staticPos_{};
  float staticRot_ = 0;
};

}  // namespace engine
