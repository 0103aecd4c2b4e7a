#include "game/PreTutorial.h"
#include "recorded_run.h"

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"

namespace {

using hexpop::PointerEvent;

// The "Play" button of the popup on the default 540x960 screen.
constexpr engine::Vec2 kPlay{270, 280};

std::vector<PointerEvent> tapAt(long frame) {
  return {{frame, PointerEvent::Type::Move, 0, kPlay},
          {frame, PointerEvent::Type::Press, 0, kPlay},
          {frame + 1, PointerEvent::Type::Release, 0, kPlay}};
}

engine::GameObject* popup(engine::Engine& e) {
  engine::GameObject* canvas = e.find("Canvas");
  return canvas ? canvas->findChild("PreTutorial") : nullptr;
}

engine::GameObject* playButton(engine::Engine& e) {
  return popup(e) ? popup(e)->findChild("Play") : nullptr;
}

GameState state() {
  return GamePlay::Instance->GameStatus();
}

TEST(PreLevelPopup, WhileTheFieldScrollsInItShowsADimPlayButtonThatTakesNoTapThenFadesIn) {
  // A tall level: its field scrolls in for about a second and a half before play can start.
  RecordedRun run(1, 10, shippedLevel(10));
  ASSERT_TRUE(run.loaded);
  run.player.setEvents(tapAt(10));
  run.player.attach(run.e);
  run.frames(20);
  ASSERT_EQ(state(), GameState::BlockedGame) << "the field is not scrolling in";
  ASSERT_TRUE(popup(run.e) && popup(run.e)->activeSelf()) << "nothing shows that the level is getting ready";
  auto* button = playButton(run.e)->getComponent<engine::UIButton>();
  auto* image = playButton(run.e)->getComponent<engine::UIImage>();
  EXPECT_FALSE(button->interactable);
  EXPECT_LT(image->color.a, 0.5f) << "the waiting button does not look it";

  // The early tap did nothing; once the field is in place the button comes up and works at once.
  for (long f = 0; f < 600 && state() != GameState::PreTutorial; ++f) run.frames(1);
  ASSERT_EQ(state(), GameState::PreTutorial);
  long now = run.e.time().frameCount;
  hexpop::ReplayPlayer second;
  second.setEvents(tapAt(now + 1));
  second.attach(run.e);
  run.frames(1);
  EXPECT_TRUE(button->interactable);
  run.frames(2);
  EXPECT_EQ(state(), GameState::Playing) << "a tap in the button's first ready frame was lost";
  EXPECT_FALSE(popup(run.e)->activeSelf());
}

TEST(PreLevelPopup, OnARoundedLevelATapInTheVeryFirstFramesStartsThePlay) {
  for (long frame : {1, 2, 3}) {
    SCOPED_TRACE(frame);
    RecordedRun run(1, 3, shippedLevel(3));
    ASSERT_TRUE(run.loaded);
    run.player.setEvents(tapAt(frame));
    run.player.attach(run.e);
    run.frames(static_cast<int>(frame) + 3);
    EXPECT_EQ(state(), GameState::Playing);
  }
}

TEST(PreLevelPopup, TheTapOnPlayShootsNothing) {
  // The Play button stands where a tap on the field shoots: its tap only starts the play, in
  // whichever phase of the physics steps against the frames it comes.
  for (long frame = 40; frame < 46; ++frame) {
    SCOPED_TRACE(frame);
    RecordedRun run(1, 3, shippedLevel(3));
    ASSERT_TRUE(run.loaded);
    run.player.setEvents(tapAt(frame));
    run.player.attach(run.e);
    run.frames(static_cast<int>(frame) + 30);
    ASSERT_EQ(state(), GameState::Playing);
    EXPECT_EQ(ball::shots, 0);
    EXPECT_TRUE(mainscript::launcherReady()) << "the ball still waits";
  }
}

}  // namespace
