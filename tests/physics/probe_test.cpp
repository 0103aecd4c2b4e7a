// A probe tries a body's path among copies of the world's still colliders: the path it finds is
// the path the body then takes in the world, the world is left as it was, and its fingerprint
// tells when the copies are out of date.

#include "physics_fixture.h"

#include "engine/physics/physics_probe.h"

#include <algorithm>

namespace engine::test {
namespace {

constexpr uint32_t kAll = ~0u;

TEST_F(PhysicsTest, AProbeFindsExactlyThePathTheBodyThenTakes) {
  // Two walls to bounce between, a block above, and a switched-off cell only queries see.
  for (float x : {-3.0f, 3.0f}) box({x, 0}, {0.5f, 20}).getComponent<BoxCollider>()->setBounciness(1);
  GameObject& block = box({1, 6}, {2, 0.5f});
  GameObject& cell = box({0.5f, 5}, {0.6f, 0.6f});
  cell.getComponent<BoxCollider>()->setTrigger(true);
  cell.setLayer(5);
  cell.getComponent<BoxCollider>()->setEnabled(false);
  GameObject& shot = ball({0, -4});
  shot.getComponent<CircleCollider>()->setBounciness(1);
  shot.getComponent<CircleCollider>()->setFriction(0);
  auto* rb = shot.getComponent<Rigidbody>();
  rb->setGravityScale(0);
  steps(1);

  PhysicsProbe::Layers layers;
  layers.copied = kAll;
  layers.evenSwitchedOff = 1u << 5;
  layers.queryOnly = 1u << 5;
  PhysicsProbe probe(physics(), layers);
  probe.setBody(*rb, {shot.getComponent<CircleCollider>()});
  const size_t bodies = physics().bodyCount();
  const Vec2 push{150, 300};  // 11 and 21 units a second after the first step: off the right wall
  probe.addForce(push);
  std::vector<Vec2> tried;
  Collider* probeHit = nullptr;
  for (int i = 0; i < 120 && !probeHit; ++i) {
    for (Collider* c : probe.step(Time::fixedDeltaTime))
      if (&c->gameObject() == &block) probeHit = c;
    tried.push_back(probe.position());
  }
  ASSERT_NE(probeHit, nullptr) << "the probe's ball reaches the block off the walls; it ended at "
                               << tried.back().x << ", " << tried.back().y << " after " << tried[0].x << ", "
                               << tried[0].y;
  float right = 0;
  for (Vec2 p : tried) right = std::max(right, p.x);
  EXPECT_GT(right, 2.1f) << "it met the right wall on the way";
  EXPECT_LT(tried.back().x, right) << "and came back off it";
  EXPECT_EQ(physics().bodyCount(), bodies) << "the world has no body more";
  EXPECT_EQ(shot.transform().position(), Vec2(0, -4)) << "nor did its ball move";

  // The world's ball, pushed alike, passes through the very same points.
  auto& seen = shot.addComponent<Recorder>();
  rb->addForce(push);
  for (size_t i = 0; i < tried.size(); ++i) {
    steps(1);
    ASSERT_EQ(shot.transform().position(), tried[i]) << "step " << i;
  }
  ASSERT_FALSE(seen.collisions.empty());
  EXPECT_EQ(seen.collisions.back().gameObject, &block);

  // Queries see the switched-off cell, as the world would once it is switched on.
  auto cells = probe.overlapCircleAll({0.5f, 5}, 0.1f, 1u << 5);
  EXPECT_TRUE(cells.empty()) << "query-only copies are made near where they are wanted";
  probe.copyNear({0.5f, 5}, 1);
  cells = probe.overlapCircleAll({0.5f, 5}, 0.1f, 1u << 5);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(&cells[0]->gameObject(), &cell);
}

TEST_F(PhysicsTest, AProbesFingerprintChangesWhenAStillColliderMovesComesOrGoes) {
  GameObject& a = box({0, 0}, {1, 1});
  steps(1);
  PhysicsProbe::Layers layers;
  layers.copied = kAll;
  const uint64_t first = PhysicsProbe::fingerprint(physics(), layers);
  steps(3);
  EXPECT_EQ(PhysicsProbe::fingerprint(physics(), layers), first) << "nothing changed";
  a.transform().setPosition({0, 1});
  const uint64_t moved = PhysicsProbe::fingerprint(physics(), layers);
  EXPECT_NE(moved, first);
  GameObject& b = box({4, 0}, {1, 1});
  const uint64_t added = PhysicsProbe::fingerprint(physics(), layers);
  EXPECT_NE(added, moved);
  b.getComponent<BoxCollider>()->setEnabled(false);
  EXPECT_NE(PhysicsProbe::fingerprint(physics(), layers), added);
}

}  // namespace
}  // namespace engine::test
