/*
 * Tries a body's path in a private Box2D world holding static copies of the source world's still
 * colliders. The constructor syncs the source world and copies what the layers ask for; setBody
 * then places the body, and addForce, setVelocity and step move it. Fixtures carry a number
 * instead of a pointer, and the contact filter, the contact listener and the circle query use it
 * to find the source collider in copies_. copyNear adds query-only copies later, and fingerprint
 * hashes the source colliders without building a world.
 */
#include "engine/physics/physics_probe.h"

#include "engine/game_object.h"
#include "engine/physics/circle_overlaps.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world_pose.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

b2Vec2 toB2(Vec2 v) {
  return {v.x, v.y};
}
Vec2 fromB2(b2Vec2 v) {
  return {v.x, v.y};
}

// The body's own fixtures give 0, so a caller must rule out 0 before subtracting 1 to index
// copies_.
size_t copyIndex(b2Fixture* f) {
  return static_cast<size_t>(f->GetUserData().pointer);
}

}  // namespace

class PhysicsProbe::Listener final : public b2ContactListener, public b2ContactFilter {
 public:
  explicit Listener(PhysicsProbe& p) : probe_(p) {}

  // Only the body meets anything, and only what its layer meets in the world.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    // Whichever fixture is not the body's is looked up. With numbers 0 and 4 the pair is judged by
    // copies_[3]; 0 with 0, or two copies, is refused.
    const Copy* other = copyOf(copyIndex(a) == 0 ? b : a);
    if ((copyIndex(a) == 0) == (copyIndex(b) == 0) || !other || other->queryOnly) return false;
    // The source world's matrix is read at the time of the call, so the probe holds no layer rules
    // of its own.
    return probe_.source_.layersCollide(probe_.bodyLayer_, other->collider->gameObject().layer());
  }

  void BeginContact(b2Contact* contact) override {
    b2Fixture* a = contact->GetFixtureA();
    // Trigger copies arrive here too, and one collider can be listed twice when the body wears
    // several fixtures that touch it.
    if (const Copy* other = copyOf(copyIndex(a) == 0 ? contact->GetFixtureB() : a))
      probe_.touched_.push_back(other->collider);
  }

 private:
  const Copy* copyOf(b2Fixture* f) const {
    size_t i = copyIndex(f);
    return i > 0 && i <= probe_.copies_.size() ? &probe_.copies_[i - 1] : nullptr;
  }
  PhysicsProbe& probe_;
};

// `on` is written only once the layer and object tests pass, so it means nothing after an early
// false.
bool PhysicsProbe::copyable(const Collider& c, uint32_t layers, uint32_t evenSwitchedOff, bool& on) {
  const GameObject& obj = c.gameObject();
  const uint32_t bit = 1u << obj.layer();
  if (!(layers & bit) || obj.destroyRequested() || !obj.activeInHierarchy()) return false;
  on = c.isActiveAndEnabled();
  if (!on && !(evenSwitchedOff & bit)) return false;
  // A collider on a body moves by itself (its fixture tells without a look-up).
  if (on && c.fixture_) return c.fixture_->GetBody()->GetType() == b2_staticBody;
  return !c.attachedRigidbody();
}

PhysicsProbe::PhysicsProbe(PhysicsWorld& world, const Layers& layers)
    : source_(world), layers_(layers), listener_(std::make_unique<Listener>(*this)) {
  // The world as its queries see it: pending changes applied, moved objects followed.
  world.syncTransforms();
  world_ = std::make_unique<b2World>(world.world_->GetGravity());
  world_->SetAllowSleeping(false);
  // listener_ is declared before world_ and so destroyed after it, which keeps these raw pointers
  // valid for the world's whole life.
  world_->SetContactListener(listener_.get());
  world_->SetContactFilter(listener_.get());
  bool on = false;
  for (Collider* c : world.colliders_)
    if (!(layers.queryOnly & (1u << c->gameObject().layer())) &&
        copyable(*c, layers.copied, layers.evenSwitchedOff, on) && (!layers.keep || layers.keep(*c)))
      copy(*c, false);
  layers_.keep = nullptr;  // the caller's, for this pass only
}

void PhysicsProbe::copy(Collider& c, bool queryOnly) {
  // The record goes in before the fixture is numbered, so size() is already index + 1: the first
  // copy gets 1. Removing or reordering entries would break the numbers fixtures already hold.
  copies_.push_back({&c, queryOnly});
  copied_.insert(&c);
  b2BodyDef def;
  def.type = b2_staticBody;
  b2FixtureDef fd;
  fd.density = 1;
  fd.friction = c.friction_;
  fd.restitution = c.bounciness_;
  fd.isSensor = c.trigger_;
  fd.userData.pointer = copies_.size();
  if (c.fixture_ && c.isActiveAndEnabled()) {
    // The very shape and pose the world built.
    const b2Body* source = c.fixture_->GetBody();
    def.position = source->GetPosition();
    def.angle = source->GetAngle();
    // CreateFixture clones the shape, so the two worlds share nothing afterwards.
    fd.shape = c.fixture_->GetShape();
    world_->CreateBody(&def)->CreateFixture(&fd);
    return;
  }
  // Built as the world would build it once switched on.
  detail::Pose pose = detail::worldPose(c.gameObject());
  def.position = toB2(pose.pos);
  def.angle = pose.rot * kDeg2Rad;
  c.createFixture(*world_->CreateBody(&def), fd, pose.scale);
}

// Distance is measured to the object's position, not its shape, and the border counts: with radius
// 3, an object exactly 3 away gives 9 > 9, false, and is copied. The source world is not synced
// here.
void PhysicsProbe::copyNear(Vec2 centre, float radius) {
  const float r2 = radius * radius;
  bool on = false;
  for (Collider* c : source_.colliders_) {
    if (!(layers_.queryOnly & (1u << c->gameObject().layer()))) continue;
    if ((c->transform().position() - centre).lengthSquared() > r2) continue;
    if (!copyable(*c, layers_.copied, layers_.evenSwitchedOff, on)) continue;
    if (copied_.count(c)) continue;
    copy(*c, true);
  }
}

// Defined here because destroying the unique_ptr members needs the full Listener and b2World
// types, which the header only declares.
PhysicsProbe::~PhysicsProbe() = default;

uint64_t PhysicsProbe::fingerprint(PhysicsWorld& world, const Layers& layers) {
  world.syncTransforms();
  // FNV-1a over what would be copied and where.
  uint64_t h = 1469598103934665603ull;
  // Takes the eight bytes lowest first. Each multiply follows an xor, so the result depends on the
  // order of the values as well as on the values.
  auto mix = [&h](uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      h ^= (v >> (8 * i)) & 0xff;
      h *= 1099511628211ull;
    }
  };
  // Uses the float's bit pattern, not its value: 0 and -0 hash differently.
  auto bits = [](float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return static_cast<uint64_t>(u);
  };
  for (Collider* c : world.colliders_) {
    const GameObject& obj = c->gameObject();
    if (!((layers.copied) & (1u << obj.layer())) || obj.destroyRequested()) continue;
    const bool on = c->fixture_ && c->isActiveAndEnabled();
    // The address makes the number meaningful only within this run; it must not be stored.
    mix(reinterpret_cast<uintptr_t>(c));
    mix(on);
    if (on) {
      // Its box covers the shape's size and place.
      const b2AABB& box = c->fixture_->GetAABB(0);
      // Packs two floats into one value, x in the high 32 bits and y in the low.
      mix(bits(box.lowerBound.x) << 32 | bits(box.lowerBound.y));
      mix(bits(box.upperBound.x) << 32 | bits(box.upperBound.y));
    } else {
      // A switched-off collider (a cell) moves with its parent, which moves the field's balls too.
      Vec2 at = c->transform().localPosition();
      mix(bits(at.x) << 32 | bits(at.y));
      mix(obj.activeInHierarchy());
    }
  }
  return h;
}

void PhysicsProbe::setBody(const Rigidbody& rb, const std::vector<const Collider*>& wearing) {
  // Only the old body goes; the copied colliders stay for the next one.
  if (body_) world_->DestroyBody(std::exchange(body_, nullptr));
  detail::Pose pose = detail::worldPose(rb.gameObject());
  b2BodyDef def;
  def.type = b2_dynamicBody;
  // A body already in the world gives its Box2D state; otherwise the transform and the stored
  // velocity stand in, with degrees turned to radians.
  def.position = rb.body_ ? rb.body_->GetPosition() : toB2(pose.pos);
  def.angle = rb.body_ ? rb.body_->GetAngle() : pose.rot * kDeg2Rad;
  def.linearVelocity = rb.body_ ? rb.body_->GetLinearVelocity() : toB2(rb.velocity_);
  def.gravityScale = rb.gravityScale_;
  def.fixedRotation = rb.freezeRotation_;
  def.bullet = rb.bullet_;
  def.allowSleep = false;
  body_ = world_->CreateBody(&def);
  bodyLayer_ = rb.gameObject().layer();
  for (const Collider* c : wearing) {
    if (!c || &c->gameObject() != &rb.gameObject()) continue;
    b2FixtureDef fd;
    fd.density = 1;
    fd.friction = c->friction_;
    fd.restitution = c->bounciness_;
    fd.isSensor = c->trigger_;
    // 0 marks the fixture as the body's own for copyIndex.
    fd.userData.pointer = 0;
    c->createFixture(*body_, fd, pose.scale);
  }
  // The mass as the world gives it (PhysicsWorld::applyMass).
  detail::applyBodyMass(*body_, rb.mass_);
  force_ = {};
}

void PhysicsProbe::addForce(Vec2 force) {
  force_ += force;
}

Vec2 PhysicsProbe::position() const {
  return body_ ? fromB2(body_->GetPosition()) : Vec2{};
}

Vec2 PhysicsProbe::velocity() const {
  return body_ ? fromB2(body_->GetLinearVelocity()) : Vec2{};
}

void PhysicsProbe::setVelocity(Vec2 v) {
  if (body_) body_->SetLinearVelocity(toB2(v));
}

std::vector<Collider*> PhysicsProbe::step(float dt) {
  touched_.clear();
  // The negated test also refuses a NaN dt. A refused step keeps the force gathered so far.
  if (!body_ || !(dt > 0)) return {};
  if (force_.x != 0 || force_.y != 0) body_->ApplyForceToCenter(toB2(force_), true);
  force_ = {};
  world_->Step(dt, detail::kStepVelocityIterations, detail::kStepPositionIterations);
  return touched_;
}

std::vector<Collider*> PhysicsProbe::overlapCircleAll(Vec2 centre, float radius, uint32_t layerMask) const {
  if (!(radius > 0)) return {};
  std::vector<Collider*> out;
  // Leaves out the body's own fixtures, so the subtraction below cannot wrap around.
  auto copied = [](b2Fixture* f) { return copyIndex(f) != 0; };
  for (b2Fixture* f : detail::circleOverlaps(*world_, centre, radius, copied)) {
    Collider* c = copies_[copyIndex(f) - 1].collider;
    if (layerMask & (1u << c->gameObject().layer())) out.push_back(c);
  }
  return out;
}

}  // namespace engine
