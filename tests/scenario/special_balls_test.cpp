// The special balls of the shipped levels that first show them, played through the real launcher:
// a shot straight at the one at the bottom middle of each field.
#include "support/played_scene.h"

#include <fstream>
#include <sstream>

namespace {

class SpecialBalls : public PlayedScene {
 protected:
  /// Loads shipped level `number` and returns its special ball tagged `tag` in file row `row`,
  /// column 5 (the middle, straight above the launcher).
  engine::GameObject* loadWith(int number, const std::string& tag, int row) {
    std::ifstream in(std::string(HEXPOP_ASSET_DIR) + "/Levels/" + std::to_string(number) + ".txt");
    std::stringstream text;
    text << in.rdbuf();
    load(text.str());
    engine::GameObject* special = cell(row, 5)->getComponent<Grid>()->Busy();
    EXPECT_TRUE(special && special->compareTag(tag)) << "level " << number << " has no " << tag;
    return special;
  }
  /// The balls resting in field row `row`.
  int ballsInRow(int row) {
    const std::string rows = fieldRows(row + 1);
    const std::string last = rows.substr(rows.rfind('\n', rows.size() - 2) + 1);
    return static_cast<int>(
        std::count_if(last.begin(), last.end(), [](char c) { return c != ' ' && c != '0' && c != '\n'; }));
  }
};

TEST_F(SpecialBalls, ALightTakesItsRowDown) {
  engine::GameObject* light = loadWith(22, "light", 8);
  ASSERT_TRUE(light);
  ASSERT_EQ(ballsInRow(8), 9);
  const int sparks = clipCount("spark");
  shootAt(light->transform().position());
  ASSERT_TRUE(settle());
  ASSERT_TRUE(runUntil([&] { return !bursting(fieldRows(10)); }));
  EXPECT_EQ(clipCount("spark"), sparks + 1);
  // The light, the shot beside it and every ball of its row are gone; the rows above stay.
  EXPECT_EQ(ballsInRow(8), 0);
  EXPECT_EQ(ballsInRow(9), 0);
  EXPECT_EQ(ballsInRow(7), 10);
}

TEST_F(SpecialBalls, ACloudTakesAColourWhenABallLandsBesideIt) {
  engine::GameObject* cloud = loadWith(32, "cloud", 6);
  ASSERT_TRUE(cloud);
  engine::Ref<engine::GameObject> touched(cloud);
  shootAt(cloud->transform().position());
  ASSERT_TRUE(settle());
  ASSERT_TRUE(touched);
  const std::optional<BallColor> now = ballColorFromName(touched->tag());
  ASSERT_TRUE(now) << touched->tag();
  EXPECT_TRUE(isPlainColor(static_cast<int>(*now))) << touched->tag();
  // The clouds no ball came near stay clouds.
  EXPECT_EQ(static_cast<int>(e.findAllWithTag("cloud").size()), 4);
}

TEST_F(SpecialBalls, ABlackHoleSwallowsTheShot) {
  engine::GameObject* hole = loadWith(43, "black_hole", 6);
  ASSERT_TRUE(hole);
  const std::string before = fieldRows(9);
  const int balls = ballsOnField();
  const float moves = LevelData::LimitAmount();
  shootAt(hole->transform().position());
  ASSERT_TRUE(settle());
  ASSERT_TRUE(runUntil([&] { return !bursting(fieldRows(9)); }));
  EXPECT_EQ(clipCount("black_hole"), 1);
  // The shot is gone and took a move; the field is as it was.
  EXPECT_EQ(fieldRows(9), before);
  EXPECT_EQ(ballsOnField(), balls);
  EXPECT_EQ(LevelData::LimitAmount(), moves - 1);
}

}  // namespace
