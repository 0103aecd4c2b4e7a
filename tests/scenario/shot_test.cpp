#include "support/played_scene.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_raycast.h"

namespace {

const std::string kField = verticalLevel(" 2 2 2 2 2 2 2 2 2 2 2\n");

using ShotGuards = PlayedScene;

TEST_F(ShotGuards, AReleaseShootsAboveTheLauncherAndAFlatOneAtTheShallowestAngle) {
  // Rows below the green top one that no shot here can clear.
  load(verticalLevel(" 1 3 1 3 1 3 1 3 1 3 1\n3 1 3 1 3 1 3 1 3 1 3\n"));
  // The launcher ball waits at (0, -4.6); a release shoots from half a unit above it.
  struct Case {
    engine::Vec2 release;
    bool shoots;
    float degrees;  // the shot's way above the horizontal, toward the right (0 to 180)
  };
  const float aimed = std::atan2(1.1f, 3.5f) / engine::kDeg2Rad;  // 17.4°, no flatter than allowed
  // The boost buttons stand right of the launcher.
  for (Case c : {Case{{0.5f, -4.3f}, false, 0}, Case{{-2, -4.15f}, false, 0}, Case{{-3.9f, -4.0f}, true, 165},
                 Case{{3.85f, -3.95f}, true, 15}, Case{{-3.5f, -3.5f}, true, 180 - aimed},
                 Case{{0, -2.4f}, true, 90}}) {
    SCOPED_TRACE(testing::Message() << "release at " << c.release.x << ", " << c.release.y);
    ASSERT_TRUE(settle());
    ball* b = catapultBall();
    releaseAtWorld(c.release);
    EXPECT_EQ(b->launched, c.shoots);
    EXPECT_EQ(ms().newBall2.get() != nullptr, c.shoots);
    if (!c.shoots) {
      EXPECT_TRUE(b->newBall) << "an ignored release leaves the ball armed";
      continue;
    }
    EXPECT_NEAR(std::atan2(b->speed.y, b->speed.x) / engine::kDeg2Rad, c.degrees, 0.01f);
    // The flight itself goes that way too.
    frames(3);
    engine::Vec2 v = b->gameObject().getComponent<engine::Rigidbody>()->velocity();
    EXPECT_NEAR(std::atan2(v.y, v.x) / engine::kDeg2Rad, c.degrees, 1);
  }
}

TEST_F(ShotGuards, ReleaseOverAWidgetDoesNotShoot) {
  load(kField);
  // A widget in the middle of the field, like a HUD button would be.
  auto& canvas = e.createObject("TestCanvas");
  canvas.addComponent<engine::Canvas>().sortOrder = 50;
  auto& widget = e.createObject("Widget", &canvas);
  widget.addComponent<engine::UIImage>().raycastTarget = true;
  frames(1);
  engine::Vec2 over = e.screenSize() * 0.5f;
  ASSERT_NE(engine::ui::raycast(e, over), nullptr);
  // The point lies above the line, so only the widget can be what stops the shot.
  ASSERT_GT(engine::Camera::main(e)->screenToWorld(over).y, -2.5f);
  releaseAtScreen(over);
  EXPECT_FALSE(catapultBall()->launched);
  EXPECT_EQ(ms().newBall2, nullptr);
}

TEST_F(ShotGuards, ReleasesWhileABallFliesAreIgnored) {
  load(kField);
  // The counter is static and carries over between tests, so only its difference counts.
  int before = ball::shots;
  releaseAtWorld({0, 0});
  ASSERT_EQ(ball::shots, before + 1);
  engine::GameObject* flying = ms().newBall2.get();
  ASSERT_NE(flying, nullptr);
  // The next ball arms in 0.3 s, the first is still on its way up.
  ASSERT_TRUE(runUntil([&] { return catapultBall() && catapultBall()->newBall; }, 40));
  ASSERT_EQ(ms().newBall2.get(), flying);
  releaseAtWorld({1, 0});
  EXPECT_EQ(ball::shots, before + 1);
  EXPECT_FALSE(catapultBall()->launched);
}

TEST_F(ShotGuards, AShotThatEndsWithoutACellStillSpendsAMoveAndIsAMiss) {
  struct Case {
    const char* how;
    void (*end)(engine::Engine&, ball&);
  };
  const Case cases[] = {
      {"bursts at the bottom border",
       [](engine::Engine&, ball& b) {
         b.transform().setPosition({1, b.bottomBorder - 0.1f});
         b.target = {1, -1};
         b.triggerEnter();
       }},
      {"caught by a pot", [](engine::Engine&, ball& b) { b.SplashDestroy(); }},
      {"taken away in flight", [](engine::Engine& en, ball& b) { en.destroy(&b.gameObject()); }},
  };
  load(kField);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    ASSERT_TRUE(settle());
    ms().setComboCount(2);
    ms().missedShots = 0;
    float moves = LevelData::LimitAmount();
    releaseAtWorld({0.5f, 0});
    ball* shot = ms().newBall2 ? ms().newBall2->getComponent<ball>() : nullptr;
    ASSERT_NE(shot, nullptr);
    c.end(e, *shot);
    frames(2);
    EXPECT_EQ(LevelData::LimitAmount(), moves - 1);
    EXPECT_EQ(ms().ComboCount(), 0) << "a lost shot breaks the combo";
    EXPECT_EQ(ms().missedShots, 1) << "and counts as a miss for the spiders";
  }
  EXPECT_TRUE(settle()) << "the launcher plays on";
}

TEST_F(ShotGuards, ASceneLeftDuringASwapDoesNotLockTheNextLauncher) {
  Grid::waitForAnim = true;
  load(kField);
  EXPECT_TRUE(ready());
}

TEST_F(ShotGuards, FlyingSpeedIsHeldBetweenFifteenAndTwenty) {
  load(kField);
  releaseAtWorld({0.8f, 0});
  engine::GameObject* flying = ms().newBall2.get();
  ASSERT_NE(flying, nullptr);
  frames(4);
  auto* rb = flying->getComponent<engine::Rigidbody>();
  ASSERT_NE(rb, nullptr);
  float v = rb->velocity().length();
  EXPECT_GE(v, 15 - 1e-3f);
  EXPECT_LE(v, 20 + 1e-3f);
}

}  // namespace
