/*
 * Asks the physics world for line casts, rays and overlap circles along a row of still circles,
 * and checks which colliders come back, in what order and where they were struck. No test here
 * runs a step, so each query must itself take in colliders just created, moved, turned or switched
 * off.
 */
#include "physics_fixture.h"

namespace engine::test {
namespace {

class QueryTest : public PhysicsTest {
 protected:
  // Three static circles of radius 0.5 on the x axis, at x = 2, 4, 6, on layers 0, 1, 2.
  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      GameObject& o = ball({2.0f + 2.0f * i, 0}, 0.5f, /*dynamic=*/false);
      o.setLayer(i);
      // The index is also the layer and the order along the axis, which the expected lists below
      // rely on.
      circles[i] = o.getComponent<CircleCollider>();
    }
  }
  CircleCollider* circles[3] = {};
};

TEST_F(QueryTest, LineCastAllIsNearestFirstWithSurfacePoints) {
  auto hits = physics().lineCastAll({0, 0}, {10, 0});
  ASSERT_EQ(hits.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(hits[i].collider, circles[i]);
    EXPECT_EQ(hits[i].gameObject, &circles[i]->gameObject());
    // The line meets each circle half a unit before its centre: 1.5, 3.5 and 5.5. Over a length of
    // 10 the first fraction is 0.15.
    EXPECT_NEAR(hits[i].point.x, 1.5f + 2.0f * i, 1e-4f);
    EXPECT_NEAR(hits[i].normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hits[i].distance, 1.5f + 2.0f * i, 1e-4f);
    EXPECT_NEAR(hits[i].fraction, (1.5f + 2.0f * i) / 10, 1e-5f);
  }
  // From the other end the order turns round.
  auto back = physics().lineCastAll({10, 0}, {0, 0});
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[0].collider, circles[2]);
}

TEST_F(QueryTest, MasksTriggersAndSwitchedOffCollidersAreHonoured) {
  struct Case {
    const char* name;
    uint32_t mask;
    bool includeTriggers;
    std::vector<int> expected;
  };
  circles[2]->setTrigger(true);
  const Case cases[] = {
      {"all", ~0u, true, {0, 1, 2}},
      {"layer 1 masked out", ~(1u << 1), true, {0, 2}},
      {"only layer 2", 1u << 2, true, {2}},
      {"no triggers", ~0u, false, {0, 1}},
      {"nothing", 0, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto hits = physics().lineCastAll({0, 0}, {10, 0}, c.mask, c.includeTriggers);
    ASSERT_EQ(hits.size(), c.expected.size());
    for (size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(hits[i].collider, circles[c.expected[i]]);
    // From x = 4 a radius of 2.6 reaches 1.4 to 6.6, touching all three. Only the number is
    // compared, since the outer two are equally far away and their order is open.
    auto overlaps = physics().overlapCircleAll({4, 0}, 2.6f, c.mask, c.includeTriggers);
    EXPECT_EQ(overlaps.size(), c.expected.size());
  }

  circles[0]->setEnabled(false);
  circles[1]->gameObject().setActive(false);
  auto hits = physics().lineCastAll({0, 0}, {10, 0});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].collider, circles[2]);
  EXPECT_EQ(physics().overlapCircle({2, 0}, 0.1f), nullptr);
}

TEST_F(QueryTest, RaycastReturnsTheNearestHitWithinItsDistance) {
  auto hit = physics().raycast({0, 0}, {5, 0}, 100);  // direction need not be unit
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, circles[0]);
  EXPECT_NEAR(hit->distance, 1.5f, 1e-4f);
  // The nearest surface is at 1.5, just beyond this reach of 1.4.
  EXPECT_FALSE(physics().raycast({0, 0}, {1, 0}, 1.4f).has_value());
  EXPECT_EQ(physics().raycast({0, 0}, {1, 0}, 100, ~1u)->collider, circles[1]);
  EXPECT_FALSE(physics().raycast({0, 0}, {0, 1}, 100).has_value());
}

TEST_F(QueryTest, OverlapTestsTheExactShapeAndSortsByDistance) {
  // (2.45, 0.45) is inside the circle's box but 0.14 outside the circle itself.
  EXPECT_EQ(physics().overlapCircle({2.45f, 0.45f}, 0.1f), nullptr);
  EXPECT_EQ(physics().overlapCircle({2.45f, 0.45f}, 0.2f), circles[0]);
  // The centres at 6 and 4 are 0.9 and 1.1 away, so the circle made last comes first; the one at 2
  // is out of reach.
  auto all = physics().overlapCircleAll({5.1f, 0}, 1.5f);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], circles[2]);
  EXPECT_EQ(all[1], circles[1]);

  GameObject& rotated = box({0, 5}, {2, 0.2f});
  rotated.transform().setRotation(90);  // now 0.2 wide, 2 high
  EXPECT_NE(physics().overlapCircle({0, 5.9f}, 0.05f), nullptr);
  // This point lay inside the box before it was turned; now the side is at x = 0.1.
  EXPECT_EQ(physics().overlapCircle({0.5f, 5}, 0.05f), nullptr);
}

TEST_F(QueryTest, OffsetMovesTheShape) {
  circles[0]->setOffset({0, 3});
  EXPECT_EQ(physics().overlapCircle({2, 0}, 0.1f), nullptr);
  EXPECT_EQ(physics().overlapCircle({2, 3}, 0.1f), circles[0]);
}

}  // namespace
}  // namespace engine::test
