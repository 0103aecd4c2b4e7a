#include "physics_fixture.h"

namespace engine::test {
namespace {

constexpr float kRadius = 0.3f;
constexpr float kSpeed = 20;

// Fast balls from many angles against a thin wall, a static ball and a resting
// dynamic ball: none may end up on the far side or inside the target.
class TunnellingTest : public PhysicsTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override { physics().setGravity({0, 0}); }

  GameObject& shoot(Vec2 from, float degrees) {
    GameObject& b = ball(from, kRadius);
    b.getComponent<Rigidbody>()->setVelocity(rotate({kSpeed, 0}, degrees));
    return b;
  }
};

TEST_P(TunnellingTest, ThinWall) {
  float degrees = static_cast<float>(GetParam());
  box({0, 0}, {0.1f, 40});
  // Start so each ball reaches the wall mid-step at a different phase.
  GameObject& b = shoot({-1.0f - 0.013f * std::abs(GetParam()), 0}, degrees);
  for (int i = 0; i < 25; ++i) {
    steps(1);
    ASSERT_LT(b.transform().position().x, -0.05f - kRadius + 0.02f) << "step " << i;
  }
}

TEST_P(TunnellingTest, StaticAndRestingBalls) {
  for (bool dynamicTarget : {false, true}) {
    SCOPED_TRACE(dynamicTarget ? "resting dynamic ball" : "static ball");
    Engine e;
    e.physics().setGravity({0, 0});
    GameObject& target = e.createObject("target");
    if (dynamicTarget) target.addComponent<Rigidbody>();
    target.addComponent<CircleCollider>().setRadius(kRadius);
    // Aim at the target from every side; the offset makes some glancing hits.
    float degrees = static_cast<float>(GetParam());
    Vec2 dir = rotate({1, 0}, degrees);
    Vec2 side = rotate({0, 1}, degrees);
    GameObject& b = e.createObject("ball");
    b.transform().setPosition(dir * -3.1f + side * 0.25f);
    b.addComponent<Rigidbody>().setVelocity(dir * kSpeed);
    b.addComponent<CircleCollider>().setRadius(kRadius);
    auto& rec = b.addComponent<Recorder>();
    for (int i = 0; i < 25; ++i) {
      e.frame(Time::fixedDeltaTime);
      Vec2 gap = b.transform().position() - target.transform().position();
      ASSERT_GT(gap.length(), 2 * kRadius - 0.02f) << "step " << i;
      // Until it is hit the ball stays on its own side of the target.
      if (rec.collisions.empty()) {
        ASSERT_LT(dot(gap, dir), 0.0f) << "step " << i;
      }
    }
    EXPECT_FALSE(rec.collisions.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Angles, TunnellingTest, ::testing::Range(-75, 76, 5));

}  // namespace
}  // namespace engine::test
