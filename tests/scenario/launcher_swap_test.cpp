/*
 * Checks that a tap on "Change" cannot break the launcher while a ball is gliding in, and that it
 * swaps the two balls once the launcher is settled. A recording brings the game to the awkward
 * moment, then live pointer input takes over on the same engine. Snapshots of the launcher taken
 * before and after the tap show that the balls traded places.
 */
#include "game/Button.h"
#include "recorded_run.h"

#include "engine/render/camera.h"

namespace {

using engine::GameObject;
using engine::Vec2;

struct Launcher {
  GameObject* front;
  GameObject* back;
  Vec2 catapultAt, secondAt;
};

// The positions come from the boxes, not the balls, so a ball still on its way differs from them.
// Either ball pointer may be null, which expectSettled checks first.
Launcher launcher() {
  auto* ms = mainscript::Instance;
  return {mainscript::catapult()->Busy(), ms->boxSecond->getComponent<Grid>()->Busy(),
          ms->boxCatapult->transform().position(), ms->boxSecond->transform().position()};
}

int armedBalls(engine::Engine& e) {
  int n = 0;
  for (auto* b : e.findComponents<ball>())
    if (b->newBall) ++n;
  return n;
}

void expectSettled(engine::Engine& e) {
  Launcher l = launcher();
  ASSERT_TRUE(l.front && l.back);
  EXPECT_NE(l.front, l.back);
  EXPECT_EQ(l.front->transform().position(), l.catapultAt);
  EXPECT_EQ(l.back->transform().position(), l.secondAt);
  EXPECT_TRUE(l.front->getComponent<ball>()->newBall);
  EXPECT_EQ(armedBalls(e), 1) << "only the catapult ball may be shot";
}

TEST(LauncherSwap, ATapOnChangeWhileTheNextBallGlidesInIsRefusedAndTheLauncherStaysWhole) {
  RecordedRun run(1, 1, shippedLevel(1));
  ASSERT_TRUE(run.loaded);
  // The recording shoots, then taps "Change" four frames later, while the next ball glides in.
  ASSERT_TRUE(run.replay(scenarioFile("level1_swap_while_next_ball_glides.jsonl"), 0));
  EXPECT_FALSE(mainscript::Instance->launcherSettled());
  // One second of play at 60 frames a second lets the glide finish.
  run.frames(60);
  expectSettled(run.e);

  // Once the launcher is settled a tap on "Change" swaps, and the next shot leaves the catapult.
  Launcher before = launcher();
  ASSERT_TRUE(mainscript::Instance->launcherSettled());
  Vec2 change = engine::Camera::main(run.e)->worldToScreen(run.e.find("Change")->transform().position());
  run.e.input().pointerMoved(change);
  // Press and release fall in different frames, so the game sees the button held for one frame.
  run.e.input().buttonPressed(0, change);
  run.frames(1);
  run.e.input().buttonReleased(0, change);
  run.frames(40);
  expectSettled(run.e);
  EXPECT_EQ(launcher().front, before.back);
  EXPECT_EQ(launcher().back, before.front);

  engine::Ref<GameObject> shot = launcher().front;
  // The counter is static and may not be zero here, so only its increase is checked.
  int shots = ball::shots;
  run.tapWhenReady({300, 600});
  ASSERT_EQ(ball::shots, shots + 1);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->getComponent<ball>()->dropTarget, before.catapultAt) << "the shot left off the aiming line";
}

}  // namespace
