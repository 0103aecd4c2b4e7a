#pragma once
// A private copy of the world's still colliders in a Box2D world of its own, to try a body's path
// ahead of time without touching the world: the same shapes on the same poses, the same body, the
// same step, so a path tried here is the path the body takes among colliders that hold still.
// Things that move by themselves (other bodies) are not copied. The world is never changed, and a
// probe is meant to live for one try (its copies do not follow later changes).

#include "engine/math.h"
#include "engine/physics/collider.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

class b2World;
class b2Body;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class PhysicsProbe {
 public:
  struct Layers {
    /// The world's colliders without a body on these layers are copied while switched on.
    uint32_t copied = 0;
    /// ... and on these also while switched off (on an active object), as if switched on.
    uint32_t evenSwitchedOff = 0;
    /// Copies on these layers are only for overlapCircleAll: the body never meets them. They
    /// are copied by copyNear, where they are wanted, not when the probe is made.
    uint32_t queryOnly = 0;
    /// When set, only the colliders it keeps are copied (the caller knows some cannot matter);
    /// used while the probe is made, not kept.
    std::function<bool(const Collider&)> keep;
  };

  PhysicsProbe(PhysicsWorld& world, const Layers& layers);
  /// What a probe made now with these layers would copy, in one number: while it stays the same
  /// a probe made earlier still holds the world's still colliders where they are (its `keep`
  /// aside). Brings the world up to date first, as making a probe does.
  static uint64_t fingerprint(PhysicsWorld& world, const Layers& layers);
  ~PhysicsProbe();
  PhysicsProbe(const PhysicsProbe&) = delete;
  PhysicsProbe& operator=(const PhysicsProbe&) = delete;

  /// The body to try: a copy of `body` where it is, moving as it moves, wearing the given
  /// colliders of its object (switched on or not: what it will wear once under way). Replaces an
  /// earlier one.
  void setBody(const Rigidbody& body, const std::vector<const Collider*>& wearing);
  /// Pushes during the next step only, as Rigidbody::addForce does.
  void addForce(Vec2 force);
  Vec2 position() const;
  Vec2 velocity() const;
  void setVelocity(Vec2 v);

  /// One step of `dt`, as the world steps; returns the world's colliders whose copies the body
  /// began to touch in it, in the order Box2D reported them.
  std::vector<Collider*> step(float dt);

  /// Copies the query-only colliders whose objects lie within `radius` of `centre` (once each).
  void copyNear(Vec2 centre, float radius);

  /// The copied colliders overlapping the circle on `layerMask`, nearest centre first, as
  /// PhysicsWorld::overlapCircleAll orders them (triggers included).
  std::vector<Collider*> overlapCircleAll(Vec2 centre, float radius, uint32_t layerMask) const;

  size_t copiedCount() const { return copies_.size(); }

 private:
  class Listener;
  struct Copy {
    Collider* collider;
    bool queryOnly;
  };

  /// Still, on one of `layers` and alive: a collider a probe may copy; `on` tells whether switched on.
  static bool copyable(const Collider& c, uint32_t layers, uint32_t evenSwitchedOff, bool& on);
  /// Copies `c` (switched on: its very fixture; off: as the world would build it).
  void copy(Collider& c, bool queryOnly);

  PhysicsWorld& source_;
  Layers layers_;
  std::unique_ptr<Listener> listener_;
  std::unique_ptr<b2World> world_;
  std::vector<Copy> copies_;  // fixture user data: index + 1 (0: the body's own fixtures)
  std::unordered_set<const Collider*> copied_;
  b2Body* body_ = nullptr;
  int bodyLayer_ = 0;
  Vec2 force_;
  std::vector<Collider*> touched_;
};

}  // namespace engine
