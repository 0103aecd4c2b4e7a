/*
 * Keeps a Box2D world in step with the game's colliders and rigid bodies. Components only queue
 * their changes; applyPending turns these into bodies and fixtures, and syncPoses carries over
 * transforms that code has moved. A step does both, runs Box2D, writes the results back to the
 * transforms and only then tells components about the contacts recorded on the way. Queries apply
 * pending changes first too, so they see new colliders without waiting for a step. Raw pointers
 * link components and Box2D objects both ways, so whichever side goes first must clear the
 * other's.
 */
#include "engine/physics/physics_world.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/circle_overlaps.h"
#include "engine/physics/world_pose.h"
#include "engine/platform/log.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

using namespace detail;

namespace {

// Rays longer than this are cut; Box2D's tree needs finite ends.
constexpr float kMaxRayLength = 10000;

b2Vec2 toB2(Vec2 v) {
  return {v.x, v.y};
}
Vec2 fromB2(b2Vec2 v) {
  return {v.x, v.y};
}
bool finite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

/// Within one pass over the colliders, siblings (cells under one parent) share
/// their parent's pose.
struct PoseCache {
  const GameObject* parent = nullptr;
  Pose pose;

  Pose of(const GameObject& obj) {
    const GameObject* p = obj.parent();
    if (!p) return compose({}, obj.transform());
    if (p != parent) {
      parent = p;
      pose = worldPose(*p);
    }
    return compose(pose, obj.transform());
  }
};

// Valid for fixtures made by rebuild, which stores the collider's address in the user data.
Collider* colliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

/// A collider a query may return.
bool queryable(const Collider& c, uint32_t mask, bool includeTriggers) {
  if (!(mask & (1u << c.gameObject().layer()))) return false;
  if (!includeTriggers && c.isTrigger()) return false;
  return c.isActiveAndEnabled() && !c.gameObject().destroyRequested();
}

/// Still fit to be told about a contact.
bool live(const Collider* c) {
  return c && c->isActiveAndEnabled() && !c->gameObject().destroyRequested();
}

}  // namespace

// --- Box2D callbacks: record only, never change the world ----------------------

class PhysicsWorld::Listener final : public b2ContactListener, public b2ContactFilter {
 public:
  explicit Listener(PhysicsWorld& w) : world_(w) {}

  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
    return world_.layersCollide(colliderOf(fa)->gameObject().layer(), colliderOf(fb)->gameObject().layer());
  }

  void BeginContact(b2Contact* contact) override {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    ContactRecord r{colliderOf(fa), colliderOf(fb), fa->IsSensor() || fb->IsSensor(), {}, {}, {}};
    // Sensor contacts have no manifold in Box2D, so a trigger's record carries no points.
    if (!r.trigger) {
      b2WorldManifold wm;
      contact->GetWorldManifold(&wm);
      int n = contact->GetManifold()->pointCount;
      for (int i = 0; i < n; ++i) r.points.push_back({fromB2(wm.points[i]), fromB2(wm.normal)});
    }
    // The velocities are taken now because the solver can change them before the record is
    // delivered.
    r.velocityA = fromB2(fa->GetBody()->GetLinearVelocity());
    r.velocityB = fromB2(fb->GetBody()->GetLinearVelocity());
    world_.record(std::move(r));
  }

 private:
  PhysicsWorld& world_;
};

// --- The world -----------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine),
      listener_(std::make_unique<Listener>(*this)),
      world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
  // A sleeping body misses contacts with colliders moved onto it.
  world_->SetAllowSleeping(false);
  world_->SetContactListener(listener_.get());
  world_->SetContactFilter(listener_.get());
  // All bits set: every layer meets every other until setLayerCollision says otherwise.
  layerMatrix_.fill(~0u);
}

PhysicsWorld::~PhysicsWorld() {
  // Components that outlive the world must not touch its bodies.
  for (Collider* c : colliders_) {
    c->fixture_ = nullptr;
    c->staticBody_ = nullptr;
    c->registered_ = c->dirty_ = false;
  }
  for (Rigidbody* rb : bodies_) {
    rb->body_ = nullptr;
    rb->registered_ = rb->dirty_ = false;
  }
}

void PhysicsWorld::setGravity(Vec2 g) {
  if (!finite(g)) {
    log::warn("physics", "ignoring a gravity that is not finite");
    return;
  }
  world_->SetGravity(toB2(g));
}

Vec2 PhysicsWorld::gravity() const {
  return fromB2(world_->GetGravity());
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    log::warn("physics", "layer collision {} / {}: layers are 0-31", a, b);
    return;
  }
  // Both rows are kept symmetric, so layersCollide gives the same answer in either order. For
  // layers 2 and 5, bit 5 of row 2 and bit 2 of row 5 change together.
  if (collide) {
    layerMatrix_[a] |= 1u << b;
    layerMatrix_[b] |= 1u << a;
  } else {
    layerMatrix_[a] &= ~(1u << b);
    layerMatrix_[b] &= ~(1u << a);
  }
  // Contacts that exist already are tested again at the next applyPending, not here.
  refilterAll_ = true;
}

bool PhysicsWorld::layersCollide(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (layerMatrix_[a] >> b) & 1u;
}

size_t PhysicsWorld::bodyCount() const {
  return static_cast<size_t>(world_->GetBodyCount());
}

size_t PhysicsWorld::contactCount() const {
  return static_cast<size_t>(world_->GetContactCount());
}

bool PhysicsWorld::locked() const {
  return world_->IsLocked();
}

// --- The step ------------------------------------------------------------------

void PhysicsWorld::step(float dt) {
  if (!(dt > 0) || !std::isfinite(dt)) return;
  // The order matters: bodies must exist and stand where their objects are before forces act on
  // them, and transforms are written back before contacts are delivered, so that hooks see the
  // positions after the step.
  applyPending();
  syncPoses();
  applyForces();
  world_->Step(dt, kStepVelocityIterations, kStepPositionIterations);
  writeBack();
  deliverContacts();
}

// Tells whether a step could still change something: work is queued, or an enabled, non-static
// body has a push, a velocity or gravity acting on it.
bool PhysicsWorld::moving() const {
  // A transform set by code (often to where it was) is left to the one step after a rest.
  if (!dirtyColliders_.empty() || !dirtyBodies_.empty() || posesStale_) return true;
  const b2Vec2 g = world_->GetGravity();
  for (const Rigidbody* rb : bodies_) {
    const b2Body* body = rb->body_;
    if (!body || !body->IsEnabled() || body->GetType() == b2_staticBody) continue;
    Vec2 push = rb->pendingForce_ + rb->constantForce_ + rb->pendingImpulse_;
    const b2Vec2 v = body->GetLinearVelocity();
    if (push.x != 0 || push.y != 0 || v.x != 0 || v.y != 0 || body->GetAngularVelocity() != 0) return true;
    // Gravity alone is enough, so a dynamic body lying still on the ground counts as moving unless
    // its gravity scale or the world's gravity is zero.
    if (body->GetType() == b2_dynamicBody && body->GetGravityScale() != 0 && (g.x != 0 || g.y != 0))
      return true;
  }
  return false;
}

void PhysicsWorld::syncTransforms() {
  applyPending();
  syncPoses();
}

void PhysicsWorld::applyForces() {
  for (Rigidbody* rb : bodies_) {
    b2Body* body = rb->body_;
    if (!body || !body->IsEnabled() || body->GetType() != b2_dynamicBody) continue;
    Vec2 f = rb->pendingForce_ + rb->constantForce_;
    if (f.x != 0 || f.y != 0) body->ApplyForceToCenter(toB2(f), true);
    if (rb->pendingImpulse_.x != 0 || rb->pendingImpulse_.y != 0)
      body->ApplyLinearImpulseToCenter(toB2(rb->pendingImpulse_), true);
    // Pending pushes last for one step; the constant force stays and is added again in the next.
    rb->pendingForce_ = rb->pendingImpulse_ = {};
  }
}

void PhysicsWorld::writeBack() {
  for (Rigidbody* rb : bodies_) {
    b2Body* body = rb->body_;
    if (!body || !body->IsEnabled() || !rb->isActiveAndEnabled()) continue;
    Transform& t = rb->transform();
    t.setPosition(fromB2(body->GetPosition()));
    // With rotation frozen the transform keeps its own angle, as the body does not turn.
    if (!rb->freezeRotation_) t.setRotation(body->GetAngle() * kRad2Deg);
    // Keep what the transform now reads, so only code moving it causes a teleport.
    Pose back = worldPose(rb->gameObject());
    rb->writtenPos_ = back.pos;
    rb->writtenRot_ = back.rot;
  }
}

void PhysicsWorld::deliverContacts() {
  // The records are moved out first, so anything recorded while hooks run goes into a fresh list
  // and does not disturb this loop.
  std::vector<ContactRecord> records = std::move(contacts_);
  contacts_.clear();
  auto tell = [](Collider* self, auto&& call) {
    // A hook may remove components or destroy objects, so the targets are held as refs and looked
    // up again before each call. Once the told collider itself is no longer live, the remaining
    // components are skipped.
    std::vector<Ref<Component>> targets;
    for (Component* c : self->gameObject().getComponents<Component>()) targets.emplace_back(c);
    for (auto& ref : targets) {
      Component* c = ref.get();
      if (!live(self)) return;
      if (c && c->isActiveAndEnabled()) call(*c);
    }
  };
  for (ContactRecord& r : records) {
    Collider* a = r.a.get();
    Collider* b = r.b.get();
    if (!live(a) || !live(b)) continue;
    if (r.trigger) {
      tell(a, [b](Component& c) { c.onTriggerEnter(*b); });
      if (live(a) && live(b)) tell(b, [a](Component& c) { c.onTriggerEnter(*a); });
      continue;
    }
    // Each side sees the other's velocity relative to its own: if a moves at (3, 0) and b rests, a
    // is told (-3, 0) and b is told (3, 0). The points are copied here because b's collision needs
    // them with the normals unflipped.
    Collision forA{b, a, &b->gameObject(), r.points, r.velocityB - r.velocityA};
    for (ContactPoint& p : forA.contacts) p.normal = -p.normal;  // Box2D's normal points from a to b
    tell(a, [&forA](Component& c) { c.onCollisionEnter(forA); });
    // What a's hooks did may have switched off or destroyed either side, and then b is not told.
    if (!live(a) || !live(b)) continue;
    Collision forB{a, b, &a->gameObject(), std::move(r.points), r.velocityA - r.velocityB};
    tell(b, [&forB](Component& c) { c.onCollisionEnter(forB); });
  }
}

// --- Registration (called by components) -----------------------------------------

void PhysicsWorld::registerCollider(Collider& c) {
  assert(!c.registered_);
  c.registered_ = true;
  c.shapeDirty_ = true;
  colliders_.push_back(&c);
  markDirty(c);
}

void PhysicsWorld::unregisterCollider(Collider& c) {
  assert(!locked() && "colliders are removed at safe points only");
  // The fixture goes before the static body: Box2D frees a body's fixtures along with it, which
  // would leave fixture_ dangling.
  destroyFixture(c);
  if (c.staticBody_) world_->DestroyBody(std::exchange(c.staticBody_, nullptr));
  std::erase(colliders_, &c);
  // A pointer left in the rebuild list would be followed by the next applyPending.
  if (c.dirty_) std::erase(dirtyColliders_, &c);
  c.registered_ = c.dirty_ = false;
}

// The flag mirrors membership of the list, so a collider is queued at most once however often it
// changes. Unregistered colliders are ignored.
void PhysicsWorld::markDirty(Collider& c) {
  if (!c.registered_ || c.dirty_) return;
  c.dirty_ = true;
  dirtyColliders_.push_back(&c);
}

void PhysicsWorld::registerBody(Rigidbody& rb) {
  assert(!rb.registered_);
  rb.registered_ = true;
  bodies_.push_back(&rb);
  markDirty(rb);
}

void PhysicsWorld::unregisterBody(Rigidbody& rb) {
  assert(!locked() && "bodies are removed at safe points only");
  std::erase(bodies_, &rb);
  if (rb.dirty_) std::erase(dirtyBodies_, &rb);
  rb.registered_ = rb.dirty_ = false;
  if (!rb.body_) return;
  // The colliders go back to static bodies of their own (or away, if they die too).
  for (b2Fixture* f = rb.body_->GetFixtureList(); f; f = f->GetNext()) {
    Collider* c = colliderOf(f);
    c->fixture_ = nullptr;
    c->shapeDirty_ = true;
    markDirty(*c);
  }
  world_->DestroyBody(std::exchange(rb.body_, nullptr));
}

void PhysicsWorld::markDirty(Rigidbody& rb) {
  if (!rb.registered_) return;
  // Without a body yet, the object's colliders may still sit on static bodies of their own, so
  // they are queued to move over. This comes before the dirty test so that colliders added since
  // the body was queued are caught too.
  if (!rb.body_) markObjectColliders(rb.gameObject());
  if (rb.dirty_) return;
  rb.dirty_ = true;
  dirtyBodies_.push_back(&rb);
}

void PhysicsWorld::markObjectColliders(GameObject& obj) {
  for (Collider* c : obj.getComponents<Collider>()) {
    c->shapeDirty_ = true;
    markDirty(*c);
  }
}

// --- Safe-point work ---------------------------------------------------------------

void PhysicsWorld::applyPending() {
  if (dirtyBodies_.empty() && dirtyColliders_.empty() && !refilterAll_) return;
  // Makes the next syncPoses compare all poses even if no transform has changed since the last
  // one.
  posesStale_ = true;
  // Bodies first, so colliders find them.
  std::vector<Rigidbody*> bodies = std::move(dirtyBodies_);
  dirtyBodies_.clear();
  for (Rigidbody* rb : bodies) {
    rb->dirty_ = false;
    applyBody(*rb);
  }
  std::vector<Collider*> colliders = std::move(dirtyColliders_);
  dirtyColliders_.clear();
  for (Collider* c : colliders) {
    c->dirty_ = false;
    rebuild(*c);
  }
  if (std::exchange(refilterAll_, false)) refilterAll();
  // Mass comes last because Box2D recomputes it from the fixtures whenever one is added or
  // removed.
  for (Rigidbody* rb : bodies_) applyMass(*rb);
}

// Called by applyBody and by rebuild, whichever needs the body first; later calls return the same
// one. The stored velocities enter only here, at creation.
b2Body* PhysicsWorld::ensureBody(Rigidbody& rb) {
  if (rb.body_) return rb.body_;
  Pose pose = worldPose(rb.gameObject());
  b2BodyDef def;
  def.type = rb.type_ == Rigidbody::BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
  def.position = toB2(pose.pos);
  def.angle = pose.rot * kDeg2Rad;
  def.linearVelocity = toB2(rb.velocity_);
  def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
  def.gravityScale = rb.gravityScale_;
  def.fixedRotation = rb.freezeRotation_;
  def.bullet = rb.bullet_ && def.type == b2_dynamicBody;
  def.allowSleep = false;
  def.enabled = rb.isActiveAndEnabled();
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body_ = world_->CreateBody(&def);
  // Recording the starting pose keeps the next syncPoses from taking it for a move made by code.
  rb.writtenPos_ = pose.pos;
  rb.writtenRot_ = pose.rot;
  return rb.body_;
}

// Brings the settings of an existing body up to date. Its pose is left to syncPoses and its
// velocity is not touched.
void PhysicsWorld::applyBody(Rigidbody& rb) {
  b2Body* body = ensureBody(rb);
  b2BodyType type = rb.type_ == Rigidbody::BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
  if (body->GetType() != type) body->SetType(type);
  body->SetBullet(rb.bullet_ && type == b2_dynamicBody);
  body->SetGravityScale(rb.gravityScale_);
  body->SetFixedRotation(rb.freezeRotation_);
  bool on = rb.isActiveAndEnabled();
  if (body->IsEnabled() != on) body->SetEnabled(on);
}

void PhysicsWorld::applyMass(Rigidbody& rb) {
  b2Body* body = rb.body_;
  if (!body || body->GetType() != b2_dynamicBody) return;
  applyBodyMass(*body, rb.mass_);
}

void PhysicsWorld::destroyFixture(Collider& c) {
  if (!c.fixture_) return;
  c.fixture_->GetBody()->DestroyFixture(c.fixture_);
  c.fixture_ = nullptr;
}

// Puts the collider's fixture on the right body: the Rigidbody's if the object has one, otherwise
// a static body of its own. A collider that is switched off or dying loses both fixture and static
// body, but stays registered so that it can be rebuilt later.
void PhysicsWorld::rebuild(Collider& c) {
  GameObject& obj = c.gameObject();
  if (!c.registered_ || !c.isActiveAndEnabled() || obj.destroyRequested()) {
    destroyFixture(c);
    if (c.staticBody_) world_->DestroyBody(std::exchange(c.staticBody_, nullptr));
    return;
  }
  Pose pose = worldPose(obj);
  b2Body* target = nullptr;
  if (Rigidbody* rb = obj.getComponent<Rigidbody>()) {
    if (!rb->registered_) registerBody(*rb);  // switched off before it ever ran
    target = ensureBody(*rb);
    if (c.staticBody_) {
      // Destroying the static body frees this fixture too, so the pointer is cleared before
      // destroyFixture further down could use it.
      if (c.fixture_ && c.fixture_->GetBody() == c.staticBody_) c.fixture_ = nullptr;
      world_->DestroyBody(std::exchange(c.staticBody_, nullptr));
    }
  } else {
    if (!c.staticBody_) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = toB2(pose.pos);
      def.angle = pose.rot * kDeg2Rad;
      c.staticBody_ = world_->CreateBody(&def);
    } else if (pose.pos != c.staticPos_ || pose.rot != c.staticRot_) {
      // The static body is reused and moved, so a fixture that needs no change can stay on it.
      c.staticBody_->SetTransform(toB2(pose.pos), pose.rot * kDeg2Rad);
    }
    c.staticPos_ = pose.pos;
    c.staticRot_ = pose.rot;
    target = c.staticBody_;
  }
  bool sameBody = c.fixture_ && c.fixture_->GetBody() == target;
  // With the same body, shape and scale the fixture stays, and a changed layer only needs
  // refiltering. A new fixture would lose its contacts, and whatever still touches it would be
  // reported as touching anew.
  if (sameBody && !c.shapeDirty_ && pose.scale == c.builtScale_) {
    if (c.filterDirty_) c.fixture_->Refilter();
    c.filterDirty_ = false;
    return;
  }
  destroyFixture(c);
  b2FixtureDef def;
  def.density = 1;
  def.friction = c.friction_;
  def.restitution = c.bounciness_;
  def.isSensor = c.trigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  c.fixture_ = c.createFixture(*target, def, pose.scale);
  c.builtScale_ = pose.scale;
  c.shapeDirty_ = c.filterDirty_ = false;
}

void PhysicsWorld::refilterAll() {
  for (Collider* c : colliders_)
    if (c->fixture_) c->fixture_->Refilter();
}

// Moves Box2D's bodies to where code has put their objects. Rigid bodies are compared with the
// pose last written back, static ones with the pose last set; the exact comparison works because
// both are read the same way.
void PhysicsWorld::syncPoses() {
  // Queries come in bursts (a cell sweep makes hundreds); when no transform moved since the
  // last sync there is nothing to compare.
  if (!posesStale_ && syncedChange_ == Transform::changeCount()) return;
  syncedChange_ = Transform::changeCount();
  posesStale_ = false;
  for (Rigidbody* rb : bodies_) {
    b2Body* body = rb->body_;
    if (!body || !body->IsEnabled()) continue;
    Pose p = worldPose(rb->gameObject());
    if (p.pos == rb->writtenPos_ && p.rot == rb->writtenRot_) continue;
    // Code moved the object since the last step: teleport, keep the velocity.
    body->SetTransform(toB2(p.pos), p.rot * kDeg2Rad);
    rb->writtenPos_ = p.pos;
    rb->writtenRot_ = p.rot;
  }
  bool rescaled = false;
  PoseCache cache;
  for (Collider* c : colliders_) {
    if (!c->fixture_) continue;
    Pose p = cache.of(c->gameObject());
    if (p.scale != c->builtScale_) {
      // Box2D shapes cannot be scaled in place, so the collider is queued and rebuilt after the
      // loop, which also places its static body.
      c->shapeDirty_ = true;
      markDirty(*c);
      rescaled = true;
      continue;
    }
    // Without a static body the fixture belongs to a Rigidbody and has moved with it in the loop
    // above.
    if (!c->staticBody_ || (p.pos == c->staticPos_ && p.rot == c->staticRot_)) continue;
    c->staticBody_->SetTransform(toB2(p.pos), p.rot * kDeg2Rad);
    c->staticPos_ = p.pos;
    c->staticRot_ = p.rot;
  }
  if (rescaled) applyPending();
}

// --- Queries -------------------------------------------------------------------------

namespace {

class RayCallback final : public b2RayCastCallback {
 public:
  RayCallback(uint32_t mask, bool triggers, bool nearestOnly)
      : mask_(mask), triggers_(triggers), nearestOnly_(nearestOnly) {}

  // The return value steers Box2D: -1 skips the fixture, the fraction shortens the ray to this
  // hit, and 1 goes on at full length.
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider* c = colliderOf(f);
    if (!queryable(*c, mask_, triggers_)) return -1;  // ignore, go on
    RaycastHit hit{c, &c->gameObject(), fromB2(point), fromB2(normal), fraction, 0};
    if (nearestOnly_) {
      // As the ray is clipped at each hit, a later one cannot lie farther away and simply replaces
      // it: after a hit at 0.6, one at 0.3 may follow, but not one at 0.8.
      hits.assign(1, hit);
      return fraction;  // clip: only nearer hits from now on
    }
    hits.push_back(hit);
    return 1;
  }

  std::vector<RaycastHit> hits;

 private:
  uint32_t mask_;
  bool triggers_;
  bool nearestOnly_;
};

}  // namespace

std::vector<Collider*> PhysicsWorld::overlapCircleAll(Vec2 centre, float radius, uint32_t layerMask,
                                                      bool includeTriggers) {
  // Written as !(radius > 0) so that NaN is refused along with zero and negative radii.
  if (!finite(centre) || !(radius > 0) || !std::isfinite(radius)) {
    log::warn("physics", "overlapCircle: bad circle ({}, {}) r {}", centre.x, centre.y, radius);
    return {};
  }
  // Queued changes are always applied, but moved transforms are picked up only with autoSync_ on;
  // otherwise queries see the poses of the last sync.
  applyPending();
  if (autoSync_) syncPoses();
  std::vector<Collider*> out;
  auto wanted = [&](b2Fixture* f) { return queryable(*colliderOf(f), layerMask, includeTriggers); };
  for (b2Fixture* f : circleOverlaps(*world_, centre, radius, wanted)) out.push_back(colliderOf(f));
  return out;
}

Collider* PhysicsWorld::overlapCircle(Vec2 centre, float radius, uint32_t layerMask, bool includeTriggers) {
  // The list comes nearest first, so its front is the answer.
  auto all = overlapCircleAll(centre, radius, layerMask, includeTriggers);
  return all.empty() ? nullptr : all.front();
}

namespace {
std::vector<RaycastHit> castRay(b2World& world, Vec2 from, Vec2 to, uint32_t mask, bool triggers,
                                bool nearestOnly) {
  float length = distance(from, to);
  // Box2D asserts that a ray has a length, so one too short to have a direction finds nothing.
  if (length < 1e-6f) return {};
  RayCallback cb(mask, triggers, nearestOnly);
  world.RayCast(&cb, toB2(from), toB2(to));
  // Box2D reports hits in the order of its tree, not along the ray.
  std::stable_sort(cb.hits.begin(), cb.hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.fraction < b.fraction; });
  // Fractions run from 0 to 1 along the ray: 0.25 of a ray 8 units long is a distance of 2.
  for (RaycastHit& h : cb.hits) h.distance = h.fraction * length;
  return std::move(cb.hits);
}
}  // namespace

std::vector<RaycastHit> PhysicsWorld::lineCastAll(Vec2 from, Vec2 to, uint32_t layerMask,
                                                  bool includeTriggers) {
  if (!finite(from) || !finite(to)) {
    log::warn("physics", "lineCast: the line's ends are not finite");
    return {};
  }
  applyPending();
  if (autoSync_) syncPoses();
  return castRay(*world_, from, to, layerMask, includeTriggers, false);
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance,
                                                uint32_t layerMask, bool includeTriggers) {
  Vec2 dir = direction.normalized();
  // Normalizing turns a direction shorter than 1e-6 into zero, which is refused here with a
  // warning. An infinite distance is allowed and cut below, while a distance of zero or less finds
  // nothing without a warning.
  if (!finite(origin) || !finite(dir) || (dir.x == 0 && dir.y == 0) || std::isnan(distance)) {
    log::warn("physics", "raycast: bad ray from ({}, {}) along ({}, {})", origin.x, origin.y, direction.x,
              direction.y);
    return std::nullopt;
  }
  if (distance <= 0) return std::nullopt;
  distance = std::min(distance, kMaxRayLength);
  applyPending();
  if (autoSync_) syncPoses();
  auto hits = castRay(*world_, origin, origin + dir * distance, layerMask, includeTriggers, true);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

}  // namespace engine
