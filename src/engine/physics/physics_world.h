#pragma once
// The Box2D world of the running scene. Every physics step (0.02 s):
//   1 pending collider/body changes are applied; static colliders follow their
//     objects' world transforms; bodies whose transform was set by code since
//     the last step are teleported there;
//   2 the world steps (never sleeps; dynamic bodies are bullets by default);
//   3 dynamic and kinematic bodies write their poses back into the transforms;
//   4 new contacts are delivered: onCollisionEnter for solid pairs,
//     onTriggerEnter when either side is a trigger, to both objects.
// Box2D is only touched outside its callbacks, so game code may add, remove,
// enable or disable colliders from any hook.

#include "engine/math.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "engine/ref.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class b2World;
class b2Body;

namespace engine {

class Engine;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// One fixed step (see the top of this file).
  void step(float dt);

  void setGravity(Vec2 g);
  Vec2 gravity() const;

  /// 32x32 layer matrix, symmetric; by default every pair collides.
  void setLayerCollision(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;

  // --- Queries: by layer mask, exact shapes; disabled colliders and inactive
  // objects are never returned. They see pending changes and moved transforms.
  /// Colliders overlapping the circle, nearest centre first.
  std::vector<Collider*> overlapCircleAll(Vec2 centre, float radius, uint32_t layerMask = ~0u,
                                          bool includeTriggers = true);
  /// The nearest of overlapCircleAll, or nullptr.
  Collider* overlapCircle(Vec2 centre, float radius, uint32_t layerMask = ~0u, bool includeTriggers = true);
  /// Every collider crossed by the segment, nearest first.
  std::vector<RaycastHit> lineCastAll(Vec2 from, Vec2 to, uint32_t layerMask = ~0u,
                                      bool includeTriggers = true);
  std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask = ~0u,
                                    bool includeTriggers = true);

  /// Applies pending changes and moved transforms now (queries and steps do it themselves).
  void syncTransforms();
  /// When off, queries skip the transform pass (cheaper; they see the poses of
  /// the last step or syncTransforms()). On by default.
  void setAutoSyncTransforms(bool on) { autoSync_ = on; }
  bool autoSyncTransforms() const { return autoSync_; }

  /// Something would move or touch in the next step: a body with a speed, a force, or gravity
  /// acting on it, or a change not yet given to Box2D (a collider made, a transform moved).
  /// While false a step changes nothing, so a loop that rests may leave steps out.
  bool moving() const;

  size_t bodyCount() const;
  size_t contactCount() const;

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class PhysicsProbe;
  class Listener;
  struct ContactRecord {
    Ref<Collider> a, b;
    bool trigger;
    std::vector<ContactPoint> points;  // normals from a toward b
    Vec2 velocityA, velocityB;
  };

  // Called by components.
  void registerCollider(Collider& c);
  void unregisterCollider(Collider& c);
  void markDirty(Collider& c);
  void registerBody(Rigidbody& rb);
  void unregisterBody(Rigidbody& rb);
  void markDirty(Rigidbody& rb);
  void markObjectColliders(GameObject& obj);
  bool locked() const;

  // Safe-point work.
  void applyPending();
  void syncPoses();
  void applyBody(Rigidbody& rb);
  b2Body* ensureBody(Rigidbody& rb);
  void rebuild(Collider& c);
  void destroyFixture(Collider& c);
  void applyMass(Rigidbody& rb);
  void refilterAll();
  void applyForces();
  void writeBack();
  void deliverContacts();
  void record(ContactRecord r) { contacts_.push_back(std::move(r)); }

  Engine& engine_;
  std::unique_ptr<Listener> listener_;
  std::unique_ptr<b2World> world_;
  std::array<uint32_t, 32> layerMatrix_;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> dirtyColliders_;
  std::vector<Rigidbody*> dirtyBodies_;
  std::vector<ContactRecord> contacts_;
  bool refilterAll_ = false;
  bool autoSync_ = true;
  uint64_t syncedChange_ = ~0ull;
  bool posesStale_ = true;
};

}  // namespace engine
