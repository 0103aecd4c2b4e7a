/*
 * Runs small scenes for a set number of fixed steps and compares positions, speeds, query answers
 * and body counts with figures worked out by hand. The figures take a step as 0.02 s, so 50 steps
 * make one second. Queries made with no step in between check that a moved transform or a switched
 * object is seen at once, unless automatic syncing is off. Removals get one step before their
 * effect is measured.
 */
#include "physics_fixture.h"

#include "engine/platform/log.h"

namespace engine::test {
namespace {

// The ball comes to rest with its centre one radius above the floor's top: 0.5 + 0.3 = 0.8.
TEST_F(PhysicsTest, FallingBallLandsOnStaticFloor) {
  box({0, 0}, {10, 1});  // top at y = 0.5
  GameObject& b = ball({0, 3});
  steps(150);
  EXPECT_NEAR(b.transform().position().y, 0.8f, 0.02f);
  EXPECT_NEAR(b.transform().position().x, 0.0f, 1e-3f);
  EXPECT_NEAR(b.getComponent<Rigidbody>()->velocity().y, 0.0f, 0.05f);
}

TEST_F(PhysicsTest, GravityScaleAndConstantForce) {
  GameObject& still = ball({0, 0});
  still.getComponent<Rigidbody>()->setGravityScale(0);
  GameObject& pushed = ball({5, 0});
  auto* rb = pushed.getComponent<Rigidbody>();
  rb->setGravityScale(0);
  rb->setConstantForce({rb->mass() * 2, 0});  // 2 units/s² to the right
  // One second at 2 units/s² gives 2 units/s, whatever the ball's mass, since the force was scaled
  // by it.
  steps(50);
  EXPECT_EQ(still.transform().position(), Vec2(0, 0));
  EXPECT_NEAR(rb->velocity().x, 2.0f, 0.01f);
  // A constant force acts until it is replaced; once it is zero the speed must hold, neither
  // growing nor fading.
  rb->setConstantForce({});
  steps(10);
  EXPECT_NEAR(rb->velocity().x, 2.0f, 0.01f);
}

TEST_F(PhysicsTest, StaticColliderFollowsItsMovedParent) {
  GameObject& meshes = engine.createObject("-Meshes");
  box({1, 1}, {0.5f, 0.5f}, &meshes);
  meshes.transform().setPosition({0, -2});  // the cell is now at (1, -1)
  EXPECT_EQ(physics().overlapCircle({1, 1}, 0.1f), nullptr);
  EXPECT_NE(physics().overlapCircle({1, -1}, 0.1f), nullptr);

  // A ball resting on the cell goes down with it once the parent scrolls again.
  GameObject& b = ball({1, -0.4f});
  // The cell's top is at -1 + 0.25 = -0.75, so the ball's centre settles 0.3 above it, at -0.45.
  // With the parent one unit lower that becomes -1.45.
  steps(50);
  EXPECT_NEAR(b.transform().position().y, -0.45f, 0.02f);
  meshes.transform().setPosition({0, -3});
  steps(60);
  EXPECT_NEAR(b.transform().position().y, -1.45f, 0.02f);
}

TEST_F(PhysicsTest, QueriesSeeMovedParentsOnlyAfterSyncWhenAutoSyncIsOff) {
  physics().setAutoSyncTransforms(false);
  GameObject& meshes = engine.createObject("-Meshes");
  box({0, 0}, {0.5f, 0.5f}, &meshes);
  // Gives the box a simulated place at the origin first, so that the query after the move has an
  // old position to answer from.
  steps(1);
  meshes.transform().setPosition({3, 0});
  EXPECT_NE(physics().overlapCircle({0, 0}, 0.1f), nullptr);
  physics().syncTransforms();
  EXPECT_EQ(physics().overlapCircle({0, 0}, 0.1f), nullptr);
  EXPECT_NE(physics().overlapCircle({3, 0}, 0.1f), nullptr);
}

TEST_F(PhysicsTest, CodeTeleportsKinematicAndDynamicBodies) {
  GameObject& k = ball({0, 0});
  auto* kin = k.getComponent<Rigidbody>();
  kin->setKinematic(true);
  kin->setVelocity({1, 0});
  steps(50);
  EXPECT_NEAR(k.transform().position().x, 1.0f, 1e-3f);  // moved by velocity, no gravity

  k.transform().setPosition({5, 5});
  // One step after the jump the body is 1 × 0.02 further on, at 5.02: setting the position does
  // not cost it its velocity.
  steps(1);
  EXPECT_NEAR(kin->position().x, 5.02f, 1e-4f);
  EXPECT_NEAR(kin->position().y, 5.0f, 1e-4f);
  EXPECT_NEAR(kin->velocity().x, 1.0f, 1e-5f);

  GameObject& d = ball({0, 10});
  d.getComponent<Rigidbody>()->setGravityScale(0);
  steps(1);
  // With no gravity and no speed nothing else moves this body, so its position can be compared
  // exactly.
  d.transform().setPosition({-4, 2});
  steps(1);
  EXPECT_EQ(d.getComponent<Rigidbody>()->position(), Vec2(-4, 2));
}

TEST_F(PhysicsTest, FrozenRotationKeepsTheTransformRotation) {
  box({0, 0}, {10, 1});
  GameObject& spinning = ball({-1, 1});
  GameObject& frozen = ball({1, 1});
  frozen.getComponent<Rigidbody>()->setFreezeRotation(true);
  for (auto* o : {&spinning, &frozen}) o->getComponent<Rigidbody>()->setVelocity({3, 0});
  steps(30);
  EXPECT_GT(std::fabs(spinning.transform().rotation()), 1.0f);
  EXPECT_EQ(frozen.transform().rotation(), 0.0f);
}

TEST_F(PhysicsTest, RigidbodyAddedLaterTakesTheCollidersAndRemovedLeavesThemStatic) {
  box({0, 0}, {10, 1});
  GameObject& b = ball({0, 3}, 0.3f, /*dynamic=*/false);
  steps(10);
  EXPECT_EQ(b.transform().position(), Vec2(0, 3));
  size_t before = physics().bodyCount();

  b.addComponent<Rigidbody>();
  steps(10);
  EXPECT_LT(b.transform().position().y, 3.0f);
  EXPECT_EQ(physics().bodyCount(), before);  // its static body gave way to the rigidbody

  engine.destroy(b.getComponent<Rigidbody>());
  steps(1);
  // Read only after the step that follows the removal; from here on the ball must not shift at
  // all.
  Vec2 at = b.transform().position();
  steps(20);
  EXPECT_EQ(b.transform().position(), at);
  EXPECT_EQ(physics().overlapCircle(at, 0.05f), b.getComponent<Collider>());
  EXPECT_EQ(physics().bodyCount(), before);
}

TEST_F(PhysicsTest, DeactivatedFloorLetsTheBallThroughAndDestroyedObjectsLeaveNoBody) {
  GameObject& floor = box({0, 0}, {10, 1});
  GameObject& b = ball({0, 1.5f});
  floor.setActive(false);
  steps(50);
  EXPECT_LT(b.transform().position().y, -1.0f);
  EXPECT_EQ(physics().overlapCircle({0, 0}, 0.2f), nullptr);

  floor.setActive(true);
  // No step has run since the floor came back, so the query itself must see it. The ball is below
  // -1 and cannot be what is found.
  EXPECT_EQ(physics().overlapCircle({0, 0}, 0.2f), floor.getComponent<Collider>());

  engine.destroy(&floor);
  engine.destroy(&b);
  steps(1);
  EXPECT_EQ(physics().bodyCount(), 0u);
}

TEST_F(PhysicsTest, ScaledObjectsScaleTheirShapes) {
  GameObject& parent = engine.createObject("p");
  parent.transform().setLocalScale({2, 2});
  GameObject& c = engine.createObject("c", &parent);
  c.addComponent<CircleCollider>().setRadius(0.5f);  // 1.0 in the world
  EXPECT_NE(physics().overlapCircle({0.95f, 0}, 0.01f), nullptr);
  parent.transform().setLocalScale({0, 0});  // popped away: a speck remains
  EXPECT_EQ(physics().overlapCircle({0.95f, 0}, 0.01f), nullptr);
}

TEST_F(PhysicsTest, BadInputIsIgnored) {
  GameObject& b = ball({0, 0});
  auto* circle = b.getComponent<CircleCollider>();
  auto* rb = b.getComponent<Rigidbody>();
  log::silence();
  circle->setRadius(-1);
  rb->setMass(0);
  rb->setVelocity({NAN, 0});
  EXPECT_TRUE(physics().overlapCircleAll({0, 0}, -1).empty());
  EXPECT_FALSE(physics().raycast({0, 0}, {0, 0}, 5).has_value());
  log::setSink({});
  EXPECT_EQ(circle->radius(), 0.3f);
  // Had the zero mass or the NaN velocity been taken, a step could carry it into the position.
  steps(1);
  EXPECT_TRUE(std::isfinite(rb->position().y));
}

}  // namespace
}  // namespace engine::test
