/*
 * Checks that a recorded run can be reproduced from its pointer events alone, and that the reader
 * refuses bad input. The bot plays a level while a recorder writes its events to a file; a second
 * engine with the same seed and level then gets only that file. Equal results depend on the fixed
 * 1/60 s step as well as on the seed.
 */
#include "app/replay.h"

#include "app/bot.h"
#include "game/GamePlay.h"
#include "scenes/game_scene.h"

#include "engine/engine.h"
#include "engine/platform/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Six minutes of game time, 21600 frames; a run that hits this cap returns whatever result it has
// by then.
constexpr long kMaxFrames = 60L * 60 * 6;

std::string levelFile(int level) {
  return std::string(HEXPOP_ASSET_DIR) + "/Levels/" + std::to_string(level) + ".txt";
}

hexpop::GameResult runToEnd(engine::Engine& e) {
  for (long f = 0; f < kMaxFrames && !hexpop::gameFinished(e); ++f) e.frame(1 / 60.f);
  return hexpop::readGameResult(e);
}

TEST(Replay, PlayingARecordingBackGivesTheSameRun) {
  engine::log::silence();
  // The process id keeps test processes running at the same time from sharing a file.
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("hexpop_replay_" + std::to_string(::getpid()) + ".jsonl");
  hexpop::GameResult recorded, replayed;
  {
    // Declared before the engine and so destroyed after it: the recorder outlives the engine it is
    // attached to. The player below follows the same order.
    hexpop::ReplayRecorder recorder;
    engine::Engine e{7};
    registerGameScene(e, {1, levelFile(1)});
    ASSERT_TRUE(e.loadSceneNow("game"));
    ASSERT_TRUE(recorder.open(file.string()));
    recorder.attach(e);
    hexpop::attachBot(e);
    recorded = runToEnd(e);
    ASSERT_GT(recorder.written(), 0u);
  }
  {
    hexpop::ReplayPlayer player;
    engine::Engine e{7};
    registerGameScene(e, {1, levelFile(1)});
    ASSERT_TRUE(e.loadSceneNow("game"));
    ASSERT_TRUE(player.load(file.string()));
    player.attach(e);
    replayed = runToEnd(e);
    EXPECT_TRUE(player.finished());
  }
  std::filesystem::remove(file);
  // Two runs that never got going would also compare equal, so the recorded one must have ended
  // and fired shots.
  EXPECT_NE(recorded.result, "none");
  EXPECT_GT(recorded.shots, 0);
  EXPECT_EQ(replayed.result, recorded.result);
  EXPECT_EQ(replayed.score, recorded.score);
  EXPECT_EQ(replayed.shots, recorded.shots);
  EXPECT_EQ(replayed.moves_left, recorded.moves_left);
}

TEST(Replay, MissingFileIsRefused) {
  engine::log::silence();
  hexpop::ReplayPlayer player;
  EXPECT_FALSE(player.load("/nonexistent/hexpop/replay.jsonl"));
}

TEST(Replay, EventLinesRoundTripAndBadLinesAreRefused) {
  // These coordinates are exact in binary, so the positions can be compared without a tolerance.
  hexpop::PointerEvent in{42, hexpop::PointerEvent::Type::Release, 0, {270.5f, 512.25f}};
  hexpop::PointerEvent out;
  ASSERT_TRUE(hexpop::fromJsonLine(hexpop::toJsonLine(in), out));
  EXPECT_EQ(out.frame, 42);
  EXPECT_EQ(out.type, hexpop::PointerEvent::Type::Release);
  EXPECT_EQ(out.pos, in.pos);
  hexpop::PointerEvent wheel{43, hexpop::PointerEvent::Type::Wheel, 0, {0, -2}};
  ASSERT_TRUE(hexpop::fromJsonLine(hexpop::toJsonLine(wheel), out));
  EXPECT_EQ(out.type, hexpop::PointerEvent::Type::Wheel);
  EXPECT_EQ(out.pos, wheel.pos);

  // Covers text that is no JSON object, a missing frame or type, an unknown type and values of the
  // wrong kind. A bad x or button spoils the line even when its frame and type are good.
  for (const char* bad :
       {"", "not json", "[1,2]", "{\"type\":\"press\"}", "{\"frame\":3}", "{\"frame\":3,\"type\":\"jump\"}",
        "{\"frame\":\"x\",\"type\":\"move\"}", "{\"frame\":3,\"type\":\"press\",\"x\":\"left\"}",
        "{\"frame\":3,\"type\":7}", "{\"frame\":3,\"type\":\"move\",\"button\":null}"}) {
    SCOPED_TRACE(bad);
    hexpop::PointerEvent e;
    EXPECT_FALSE(hexpop::fromJsonLine(bad, e));
  }
}

}  // namespace
