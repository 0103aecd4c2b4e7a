/*
 * Plays single shots in a loaded level and checks how the field and the game state end up. Each
 * case loads a level, sets the launcher's colour, shoots at a cell position and then steps frames
 * until a condition holds or a frame limit runs out. The outcomes covered are the field scrolling
 * after a burst, a win by reached targets and a loss on the last move.
 */
#include "support/played_scene.h"

#include <cmath>

namespace {

using FieldEnd = PlayedScene;

// Odd rows start with a space, like the shifted rows of the field, so `from` has to be the index
// the first row will have in the level.
std::string fullRows(int from, int to) {
  std::string rows;
  for (int r = from; r <= to; ++r) rows += r % 2 ? " 2 2 2 2 2 2 2 2 2 2 2\n" : "2 2 2 2 2 2 2 2 2 2 2\n";
  return rows;
}

TEST_F(FieldEnd, BallsLeftHangingFallAndTheFieldScrollsDown) {
  // A tall field: the start scroll lifts it far, so "TopBorder" stays high and the
  // clean-up scrolls the field back down until its lowest ball is at y = 0.2.
  load(verticalLevel(fullRows(1, 14) + " 2 2 2 2 1 1 2 2 2 2 2\n"
                                       "0 0 0 0 0 3 0 0 0 0 0\n"));
  engine::GameObject* meshes = e.find("-Meshes");
  ASSERT_NE(meshes, nullptr);
  // The scroll back down is 1.2 + 0.58 - 0.2 = 1.58, so a border more than 1.6 above 5.5 is still
  // above 5.5 afterwards.
  ASSERT_GT(ms().TopBorder->transform().position().y, 5.5f + 1.6f);
  EXPECT_NEAR(cellPos(16, 5).y, 1.2f, 1e-3f) << "the start scroll puts the lowest ball at 1.2";
  engine::Ref<engine::GameObject> red = cell(16, 5)->getComponent<Grid>()->Busy();
  ASSERT_TRUE(red);
  ASSERT_EQ(red->tag(), "red");

  float meshesBefore = meshes->transform().position().y;
  setLauncherColor(BallColor::blue);
  shootAt(cellPos(16, 4) + engine::Vec2{0, -0.4f});
  ASSERT_TRUE(runUntil([&] { return red && red->layer() == 13; }, 300)) << "the red ball did not fall";
  EXPECT_FALSE(red->parent());
  ASSERT_TRUE(settle());

  // The lowest ball left is row 15's green, 0.58 above where the red was.
  auto lowest = [&] {
    // With no ball left this stays at 1e9, so the wait below cannot succeed on an empty field.
    // Bursting balls still hang under Balls and are skipped.
    float y = 1e9f;
    for (engine::GameObject* o : ms().Balls->children())
      if (auto* b = o->getComponent<ball>(); !b || !b->Destroyed())
        y = std::min(y, o->transform().position().y);
    return y;
  };
  ASSERT_TRUE(runUntil([&] { return std::abs(lowest() - 0.2f) < 0.01f; }, 300))
      << "lowest ball at " << lowest();
  // Still at 0.2 after 30 more frames, the field has stopped there and was not just passing.
  frames(30);
  EXPECT_NEAR(lowest(), 0.2f, 0.01f);
  EXPECT_NEAR(meshes->transform().position().y - meshesBefore, 0.2f - (1.2f + 0.58f), 0.01f);
  EXPECT_GT(ms().TopBorder->transform().position().y, 5.5f);
  EXPECT_EQ(state(), GameState::Playing);
}

struct TargetCase {
  int targets;
  bool wins;
};
class VerticalTargets : public PlayedScene, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(VerticalTargets, SixTargetsReachedWinTheLevel) {
  // Row 0 holds `targets` blue balls from the left; a blue shot under them bursts them all.
  std::string row0;
  // For 5 targets this gives five blues and six greens.
  for (int c = 0; c < 11; ++c) row0 += c < GetParam().targets ? "1 " : "2 ";
  load("MODE 0\nSIZE 11/70\nLIMIT 0/20\nCOLOR LIMIT 3\nSTARS 100/200/300\n" + row0 + "\n");
  ASSERT_EQ(ms().TargetCounter, 0);
  setLauncherColor(BallColor::blue);
  // Row 1 is shifted right, so its column 2 touches columns 2 and 3 of row 0, blue in both cases.
  shootAt(cellPos(1, 2) + engine::Vec2{0, -0.4f});
  ASSERT_TRUE(runUntil(
      [&] { return ms().TargetCounter >= GetParam().targets || state() != GameState::Playing; }, 300));
  frames(2);
  EXPECT_EQ(ms().TargetCounter, GetParam().targets);
  if (GetParam().wins) {
    EXPECT_EQ(state(), GameState::Win);
    EXPECT_TRUE(GamePlay::Instance->winStarted) << "the win sequence did not start";
    EXPECT_NE(e.find("LevelCleared"), nullptr);
  } else {
    ASSERT_TRUE(settle());
    EXPECT_EQ(state(), GameState::Playing);
    EXPECT_FALSE(GamePlay::Instance->winStarted);
  }
}

INSTANTIATE_TEST_SUITE_P(FiveAndSix, VerticalTargets,
                         ::testing::Values(TargetCase{5, false}, TargetCase{6, true}),
                         [](const auto& test) { return std::to_string(test.param.targets) + "Targets"; });

TEST_F(FieldEnd, TheLastMoveLosesOnceItsCleanUpHasEnded) {
  // A blue far from the shot keeps blue among the launcher's colours.
  load(verticalLevel(" 1 2 2 2 2 2 2 2 2 2 2\n", 1));
  ASSERT_EQ(LevelData::LimitAmount(), 1);
  setLauncherColor(BallColor::blue);
  shootAt(cellPos(2, 5));
  ASSERT_NE(ms().newBall.get(), nullptr);
  bool spentDuringCleanUp = false;
  // The flag is read while newBall is still set, so it proves the move was spent before the
  // clean-up ended.
  for (int i = 0; i < 600 && ms().newBall; ++i) {
    ASSERT_EQ(state(), GameState::Playing) << "frame " << i;
    if (LevelData::LimitAmount() <= 0) spentDuringCleanUp = true;
    frames(1);
  }
  ASSERT_EQ(ms().newBall.get(), nullptr) << "the clean-up never ended";
  EXPECT_TRUE(spentDuringCleanUp) << "the move was spent only after the clean-up";
  ASSERT_TRUE(runUntil([&] { return state() == GameState::GameOver; }, 5));
  EXPECT_NE(e.find("OutOfMoves"), nullptr);
}

}  // namespace
