/*
 * Checks the reads that want only a level's mode, and the mapping between ball colours and their
 * names. Texts go into the fixture's resource map, the static LevelData functions fetch them by
 * name, and the cases then look at what changed in the shared model and what stayed.
 */
#include "level_fixture.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;

using LevelDataTest = LevelFixture;

TEST_F(LevelDataTest, TargetIsTheModeOfTheLevelFile) {
  resources["Levels/1"] = "MODE 0\nSIZE 11/70\n1 2\n";
  resources["Levels/2"] = "SIZE 11/70\nMODE 1\n";
  resources["Levels/3"] = "MODE 2\n";
  EXPECT_EQ(LevelData::GetTarget(1), Target::Top);
  EXPECT_EQ(LevelData::GetTarget(2), Target::Cherry);
  EXPECT_EQ(static_cast<int>(LevelData::GetTarget(3)), 2);
}

TEST_F(LevelDataTest, ModeOnlyReadEmptiesPaletteAndReadsNothingElse) {
  LevelData::colorsDict[0] = BallColor::red;
  // Planted so that the checks below can tell a value left alone from one that was read: the file
  // offers stars 1/2/3 and 5 moves, yet 10 and 40 remain.
  LevelData::star1 = 10;
  resources["Levels/4"] = "MODE 1\nSTARS 1/2/3\nLIMIT 0/5\n3 3 3\n";
  EXPECT_TRUE(LevelData::LoadLevel(4));
  EXPECT_EQ(LevelData::mode, ModeGame::Animals);
  EXPECT_TRUE(LevelData::colorsDict.empty());
  EXPECT_EQ(LevelData::star1, 10);
  EXPECT_EQ(LevelData::LimitAmount(), 40);
  EXPECT_EQ(LevelData::map[0], 0);
}

TEST_F(LevelDataTest, MissingOrBrokenResourceKeepsModeAndLogs) {
  LevelData::mode = ModeGame::Animals;
  EXPECT_FALSE(LevelData::LoadLevel(99));
  // With no file to read, the target comes from the mode already held, here Animals.
  EXPECT_EQ(LevelData::GetTarget(99), Target::Cherry);
  resources["Levels/5"] = "MODE x\n";
  EXPECT_FALSE(LevelData::LoadLevel(5));
  EXPECT_EQ(LevelData::mode, ModeGame::Animals);
  ASSERT_FALSE(log.empty());
  EXPECT_THAT(log.back(), HasSubstr("while loading 'Levels/5', line 1"));
}

TEST_F(LevelDataTest, ColorNamesAreTheBallTags) {
  EXPECT_EQ(ballColorName(BallColor::violet), "violet");
  EXPECT_EQ(ballColorName(BallColor::centerball), "centerball");
  EXPECT_EQ(ballColorName(static_cast<BallColor>(9)), "");
  EXPECT_EQ(ballColorFromName("yellow"), BallColor::yellow);
  EXPECT_EQ(ballColorFromName("Ball"), std::nullopt);
}
