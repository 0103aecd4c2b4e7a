#pragma once
// A headless game scene played from a recorded pointer file (the reproductions kept beside the
// tests), then on by a steady tap or the built-in player, with the stall guard watching.

#include "app/bot.h"
#include "app/replay.h"
#include "app/stall_guard.h"
#include "ball/Grid.h"
#include "ball/ball.h"
#include "game/GamePlay.h"
#include "game/mainscript.h"
#include "scenes/game_scene.h"
#include "support/pointer.h"

#include "engine/engine.h"
#include "engine/platform/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

/// A file kept beside this header.
inline std::string scenarioFile(const std::string& name) {
  return (std::filesystem::path(__FILE__).parent_path() / name).string();
}

inline std::string shippedLevel(int level) {
  return std::string(HEXPOP_ASSET_DIR) + "/Levels/" + std::to_string(level) + ".txt";
}

class RecordedRun {
 public:
  /// Builds the level (a shipped number, or 0 and a file) with the seed the file was recorded with.
  RecordedRun(uint64_t seed, int level, const std::string& levelFile) : e(seed) {
    engine::log::silence();
    registerGameScene(e, {level, levelFile});
    loaded = e.loadSceneNow("game") && !gameSceneFailed();
    hexpop::attachStallGuard(e);
  }

  /// Plays the recording to its last event, then `extra` frames more.
  bool replay(const std::string& file, int extra = 120) {
    if (!player.load(file)) return false;
    player.attach(e);
    for (long f = 0; f < kMaxFrames && !player.finished(); ++f) e.frame(1 / 60.f);
    frames(extra);
    return player.finished();
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) e.frame(1 / 60.f);
  }

  /// Taps `screen` whenever the launcher is ready, until the level is decided or the game stalls.
  hexpop::GameResult keepTapping(engine::Vec2 screen) {
    for (long f = 0; f < kMaxFrames && !decided(); ++f) {
      if (ready()) {
        testPointer::pressAndRelease(e, screen, 0);
      }
      e.frame(1 / 60.f);
    }
    return hexpop::readGameResult(e);
  }

  /// One tap at `screen` as soon as the launcher is ready (at most 5 s of waiting).
  void tapWhenReady(engine::Vec2 screen) {
    for (int f = 0; f < 300 && !ready(); ++f) e.frame(1 / 60.f);
    testPointer::pressAndRelease(e, screen, 2);
  }

  /// The built-in player takes over until the level is decided or the game stalls.
  hexpop::GameResult playOn() {
    hexpop::attachBot(e);
    for (long f = 0; f < kMaxFrames && !decided(); ++f) e.frame(1 / 60.f);
    return hexpop::readGameResult(e);
  }

  bool decided() { return hexpop::gameFinished(e) || hexpop::stalled(e); }

  bool ready() const { return mainscript::launcherReady(); }

  static constexpr long kMaxFrames = 60L * 60 * 10;
  engine::Engine e;
  hexpop::ReplayPlayer player;
  bool loaded = false;
};
