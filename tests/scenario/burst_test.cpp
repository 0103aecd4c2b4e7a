#include "ball/ball_physics.h"
#include "support/played_scene.h"

namespace {

using Matching = PlayedScene;

const std::string kGreenRow = "2 2 2 2 2 2 2 2 2 2 2\n";
const std::string kNoRow = "0 0 0 0 0 0 0 0 0 0 0\n";
const std::string kNoOddRow = " 0 0 0 0 0 0 0 0 0 0 0\n";

// Row 1 (odd, shifted right) holds `blues` blue balls from column 4 on; the shot
// lands in row 2 below them.
std::string rowOfBlues(int blues) {
  std::string row = " ";
  for (int c = 0; c < 11; ++c)
    row += std::string(c >= 4 && c < 4 + blues ? "1" : "2") + (c < 10 ? " " : "\n");
  return row;
}

struct GroupCase {
  int blues;
  int score;
  std::string rowAfter;  // row 1 once the group has burst
};
class GroupScore : public PlayedScene, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupScore, AGroupBurstsAndScoresInOneFloatingNumber) {
  load(verticalLevel(rowOfBlues(GetParam().blues)));
  ASSERT_EQ(fieldRows(3), kGreenRow + rowOfBlues(GetParam().blues) + kNoRow);
  setLauncherColor(BallColor::blue);
  int before = mainscript::Score();
  engine::Vec2 aim = (cellPos(1, 4) + cellPos(1, 5)) * 0.5f + engine::Vec2{0, -0.4f};
  int shots = ball::shots;
  shootAt(aim);
  ASSERT_EQ(ball::shots, shots + 1);
  engine::Ref<engine::GameObject> shot = ms().newBall2.get();
  ASSERT_TRUE(runUntil([&] { return !shot || !shot->getComponent<ball>()->enabled(); }));
  ASSERT_TRUE(settle());
  EXPECT_EQ(mainscript::Score() - before, GetParam().score);
  EXPECT_EQ(ms().ComboCount(), 1);
  // The group and the shot are gone, and nothing else.
  ASSERT_TRUE(runUntil([&] { return !bursting(fieldRows(3)); }));
  EXPECT_EQ(fieldRows(3), kGreenRow + GetParam().rowAfter + kNoRow);
}

INSTANTIATE_TEST_SUITE_P(ThreeAndFour, GroupScore,
                         ::testing::Values(GroupCase{2, 60, " 2 2 2 2 0 0 2 2 2 2 2\n"},
                                           GroupCase{3, 100, " 2 2 2 2 0 0 0 2 2 2 2\n"}),
                         [](const auto& test) { return std::to_string(test.param.blues + 1) + "Balls"; });

TEST_F(Matching, TwoDoNotBurstAndResetTheCombo) {
  load(verticalLevel(rowOfBlues(1)));
  ms().setComboCount(3);
  setLauncherColor(BallColor::blue);
  shootAt(cellPos(1, 4) + engine::Vec2{0, -0.4f});
  ASSERT_TRUE(settle());
  EXPECT_EQ(ms().ComboCount(), 0);
  EXPECT_EQ(mainscript::Score(), 0);
  // The shot stays beside the blue it touched; nothing bursts or falls.
  EXPECT_EQ(fieldRows(4), kGreenRow + rowOfBlues(1) + "0 0 0 0 1 0 0 0 0 0 0\n" + kNoOddRow);
}

TEST_F(Matching, BigGroupPopsTwentyAtOnceThenOnePerFrame) {
  // 25 blue balls in rows 1-3 of columns 1..9 minus a few; the catapult ball joins them.
  std::string level = verticalLevel(
      " 2 1 1 1 1 1 1 1 1 2 2\n"
      "2 1 1 1 1 1 1 1 1 2 2\n"
      " 2 1 1 1 1 1 1 1 1 2 2\n");
  load(level);
  setLauncherColor(BallColor::blue);
  int before = mainscript::Score();
  shootAt(cellPos(3, 4) + engine::Vec2{0, -0.4f});
  auto destroyed = [&] {
    int n = 0;
    for (auto* b : e.findComponents<ball>(true))
      if (b->Destroyed()) ++n;
    return n;
  };
  // The controller checks the settled ball in the frame it spends the move.
  float moves = LevelData::LimitAmount();
  int start = destroyed();
  ASSERT_TRUE(runUntil([&] { return LevelData::LimitAmount() < moves; }, 120));
  int first = destroyed() - start;
  // The first ring may repeat a ball the flood found; the burst counts each once.
  ASSERT_GE(ms().countOfPreparedToDestroy, 25);
  EXPECT_EQ(first, 20);
  for (int i = 0; i < 5; ++i) {
    int was = destroyed();
    frames(1);
    EXPECT_EQ(destroyed() - was, 1) << "frame " << i;
  }
  frames(2);
  EXPECT_EQ(mainscript::Score() - before, 3250);
}

TEST_F(Matching, BallsLeftHangingFall) {
  // Two blues hold a red below them; bursting the blues leaves the red hanging.
  std::string level = verticalLevel(
      " 2 2 2 2 1 1 2 2 2 2 2\n"
      "0 0 0 0 0 3 0 0 0 0 0\n");
  load(level);
  engine::Ref<engine::GameObject> red = cell(2, 5)->getComponent<Grid>()->Busy();
  ASSERT_TRUE(red);
  ASSERT_EQ(red->tag(), "red");
  setLauncherColor(BallColor::blue);
  shootAt(cellPos(2, 4) + engine::Vec2{0, -0.4f});
  bool fell = runUntil([&] { return red && red->layer() == 13; }, 200);
  ASSERT_TRUE(fell) << "the red ball did not fall";
  EXPECT_FALSE(red->parent());
  ASSERT_TRUE(settle());
  ASSERT_TRUE(runUntil([&] { return !bursting(fieldRows(4)); }));
  EXPECT_EQ(fieldRows(4), kGreenRow + " 2 2 2 2 0 0 2 2 2 2 2\n" + kNoRow + kNoOddRow);
}

TEST_F(Matching, ABallReachingTheBottomBorderBurstsWithoutAttaching) {
  load(verticalLevel(" 2 2 2 2 2 2 2 2 2 2 2\n"));
  const std::string field = fieldRows(3);
  int balls = ballsOnField();
  float limit = LevelData::LimitAmount();
  releaseAtWorld({-1.5f, -2.3f});
  engine::Ref<engine::GameObject> shot = ms().newBall2.get();
  ASSERT_TRUE(shot);
  // Knock it downward, as a deflection would.
  frames(2);
  shot->getComponent<engine::Rigidbody>()->setVelocity({0, -15});
  ASSERT_TRUE(runUntil([&] { return !shot; }, 200));
  EXPECT_EQ(ballsOnField(), balls);
  EXPECT_EQ(fieldRows(3), field);
  EXPECT_EQ(LevelData::LimitAmount(), limit - 1) << "a lost ball still costs its move";

  // The next ball crosses empty cells on its way up and is recorded by its own cell only.
  ASSERT_TRUE(settle());
  shootAt(cellPos(2, 5));
  engine::Ref<engine::GameObject> next = ms().newBall2.get();
  ASSERT_TRUE(next);
  ASSERT_TRUE(runUntil([&] { return !next->getComponent<ball>()->enabled(); }, 200));
  int holders = 0;
  for (auto* g : e.findComponents<Grid>(true))
    if (g->Busy() == next.get()) ++holders;
  EXPECT_EQ(holders, 1);
}

TEST_F(Matching, TheHighestFreeCellIsTaken) {
  load(verticalLevel(" 2 2 2 2 2 2 2 2 2 2 2\n"));
  // Put the catapult ball between a free cell and the free cell below it.
  engine::Vec2 upper = cellPos(3, 5), lower = cellPos(4, 5);
  ball* b = catapultBall();
  b->transform().setPosition((upper + lower) * 0.5f);
  b->setTarget = true;
  b->newBall = true;
  b->StopBall(true);
  ASSERT_TRUE(runUntil([&] { return !b->findMesh; }, 20));
  EXPECT_EQ(b->meshPos, upper);
  EXPECT_EQ(cell(3, 5)->getComponent<Grid>()->Busy(), &b->gameObject());
}

TEST_F(Matching, ACellCandidateWithoutAGridBurstsTheSearchingBallOnce) {
  load(verticalLevel(" 2 2 2 2 2 2 2 2 2 2 2\n"));
  engine::Vec2 at = cellPos(3, 5);
  auto& stray = e.createObject("Stray");
  stray.setLayer(ballLayers::Mesh);
  stray.transform().setPosition(at);
  stray.addComponent<engine::BoxCollider>().setSize({0.2f, 0.2f});
  // The cell under it is taken, so the stray is the only candidate of the first pass.
  cell(3, 5)->getComponent<Grid>()->busy = &stray;
  frames(1);
  ball* b = catapultBall();
  engine::Ref<engine::GameObject> shot = &b->gameObject();
  b->transform().setPosition(at);
  b->setTarget = true;
  b->newBall = true;
  int before = mainscript::Score();
  float moves = LevelData::LimitAmount();
  b->StopBall(true);
  ASSERT_TRUE(runUntil([&] { return !shot; }, 200));
  EXPECT_EQ(mainscript::Score() - before, 10);
  EXPECT_EQ(LevelData::LimitAmount(), moves);
  for (auto* g : e.findComponents<Grid>(true)) {
    auto* box = g->gameObject().getComponent<engine::BoxCollider>();
    if (box && g->gameObject().layer() == ballLayers::Mesh) {
      EXPECT_FALSE(box->enabled()) << "cells left on";
    }
  }
}

TEST_F(Matching, ABallAlreadyBurstingIsNotBurstAgain) {
  load(verticalLevel(" 2 2 2 2 2 2 2 2 2 2 2\n"));
  engine::GameObject* green = cell(1, 5)->getComponent<Grid>()->Busy();
  ASSERT_NE(green, nullptr);
  int before = mainscript::Score();
  for (int i = 0; i < 2; ++i) green->getComponent<ball>()->DestroySingle(green);
  frames(2);
  EXPECT_EQ(mainscript::Score() - before, 10);
}

}  // namespace
