#include "app/bot.h"

#include "game/GamePlay.h"
#include "scenes/game_scene.h"

#include "engine/engine.h"
#include "engine/platform/log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

hexpop::GameResult play(int level, uint64_t seed, long maxFrames = 60 * 60 * 6) {
  engine::Engine e{seed};
  std::string file = std::string(HEXPOP_ASSET_DIR) + "/Levels/" + std::to_string(level) + ".txt";
  registerGameScene(e, {level, file});
  if (!e.loadSceneNow("game")) return {};
  hexpop::attachBot(e);
  for (long f = 0; f < maxFrames && !hexpop::gameFinished(e); ++f) e.frame(1 / 60.f);
  return hexpop::readGameResult(e);
}

TEST(Bot, PlaysALevelToItsEndTheSameWayTwice) {
  engine::log::silence();
  hexpop::GameResult a = play(1, 1);
  hexpop::GameResult b = play(1, 1);
  EXPECT_NE(a.result, "none");
  EXPECT_GT(a.shots, 0);
  EXPECT_EQ(a.result, b.result);
  EXPECT_EQ(a.score, b.score);
  EXPECT_EQ(a.shots, b.shots);
}

// The table of every shipped level (slow; run with --gtest_also_run_disabled_tests).
TEST(Bot, DISABLED_EveryShippedLevel) {
  engine::log::silence();
  for (int level = 1; level <= 15; ++level) {
    hexpop::GameResult a = play(level, 1);
    hexpop::GameResult b = play(level, 1);
    printf("| %d | %s | %s | %d | %d | %d | %d | %s |\n", level, a.mode.c_str(), a.result.c_str(), a.score,
           a.stars, a.shots, a.moves_left,
           a.score == b.score && a.shots == b.shots && a.result == b.result ? "yes" : "NO");
    EXPECT_NE(a.result, "none") << "level " << level;
  }
}

}  // namespace
