#include "app/level_play.h"
#include "game/GamePlay.h"
#include "scenes/game_scene.h"

#include "engine/engine.h"
#include "engine/platform/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

hexpop::GameResult play(int level, uint64_t seed, hexpop::Player player = hexpop::Player::Perfect) {
  std::string file = std::string(HEXPOP_ASSET_DIR) + "/Levels/" + std::to_string(level) + ".txt";
  return hexpop::playLevel(file, level, seed, player).result;
}

/// The hand-made shipped levels, 1 to 15. Every level, drawn ones too, is played against the
/// golden table (tests/golden); replaying all 120 twice here would only repeat it.
std::vector<int> shippedLevels() {
  std::vector<int> levels;
  // The first missing number ends the list: without 7.txt it holds 1 to 6, even if 8.txt exists.
  for (int n = 1; n <= 15 && std::filesystem::exists(std::string(HEXPOP_ASSET_DIR) + "/Levels/" +
                                                     std::to_string(n) + ".txt");
       ++n)
    levels.push_back(n);
  return levels;
}

class EveryShippedLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryShippedLevel, IsPlayedToItsEndTheSameWayTwice) {
  engine::log::silence();
  hexpop::GameResult a = play(GetParam(), 1);
  hexpop::GameResult b = play(GetParam(), 1);
  // Two runs stuck in the same way would agree with each other, so the ending is checked first.
  EXPECT_TRUE(a.result == "win" || a.result == "lose") << "ended with '" << a.result << "'";
  EXPECT_GT(a.shots, 0);
  EXPECT_EQ(a.result, b.result);
  EXPECT_EQ(a.score, b.score);
  EXPECT_EQ(a.shots, b.shots);
  EXPECT_EQ(a.moves_left, b.moves_left);
}

// The careful person's hand slips now and then: its shots land elsewhere than the perfect
// player's on some of the first levels, and the same seed gives the same slips.
TEST(HumanPlayer, RepeatsItsRunWithTheSeedAndMissesWhereThePerfectPlayerDoesNot) {
  engine::log::silence();
  int differ = 0;
  for (int level : shippedLevels()) {
    SCOPED_TRACE(level);
    const hexpop::GameResult a = play(level, 1, hexpop::Player::Human);
    const hexpop::GameResult b = play(level, 1, hexpop::Player::Human);
    EXPECT_TRUE(a.result == "win" || a.result == "lose") << "ended with '" << a.result << "'";
    EXPECT_EQ(a.result, b.result);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.shots, b.shots);
    const hexpop::GameResult perfect = play(level, 1);
    differ += perfect.score != a.score || perfect.shots != a.shots;
  }
  EXPECT_GT(differ, 0);
}

INSTANTIATE_TEST_SUITE_P(Bot, EveryShippedLevel, ::testing::ValuesIn(shippedLevels()),
                         [](const auto& test) { return "Level" + std::to_string(test.param); });

}  // namespace
