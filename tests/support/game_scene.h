#pragma once
// The game scene run headless from a level text (or a shipped level), on an in-memory store,
// stepped frame by frame. PlayedScene (played_scene.h) goes on from here to the first shot.

#include "ball/Grid.h"
#include "board/creatorBall.h"
#include "game/GamePlay.h"
#include "game/PreTutorial.h"
#include "game/mainscript.h"
#include "scenes/game_scene.h"
#include "support/seeds.h"
#include "support/test_dir.h"

#include "engine/audio/null_audio_device.h"
#include "engine/engine.h"
#include "engine/headless/headless_backend.h"
#include "engine/platform/log.h"
#include "engine/store/settings_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class GameScene : public ::testing::Test {
 protected:
  explicit GameScene(uint64_t seed = testSeed::kGameScene) : e(seed) {}

  void SetUp() override {
    engine::log::silence();
    dir = freshTestDir("scene");
    e.setStore(&store);
    e.resources().setAssetDir(HEXPOP_ASSET_DIR);
    e.setAudio(std::make_unique<engine::NullAudioDevice>());
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    engine::log::setSink({});
  }

  /// Builds the game scene with this level text (a shipped level when the text is empty), played
  /// as `level` (0: the stored choice); nothing is stepped yet.
  void load(const std::string& levelText, int level = 1) {
    GameSceneOptions options;
    options.level = level;
    if (!levelText.empty()) {
      options.levelFile = (dir / "level.txt").string();
      std::ofstream(options.levelFile) << levelText;
    }
    registerGameScene(e, options);
    ASSERT_TRUE(e.loadSceneNow("game"));
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) e.frame(1.0f / 60.0f);
  }
  /// Steps until `done` (at most `limit` frames); true when reached.
  bool runUntil(const std::function<bool()>& done, int limit = 1200) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      frames(1);
    }
    return done();
  }
  /// Steps until the state is `s` (at most `limit` frames); true when reached.
  bool runUntil(GameState s, int limit = 600) {
    return runUntil([s] { return GamePlay::is(s); }, limit);
  }

  GameState state() const { return GamePlay::Instance->GameStatus(); }
  mainscript& ms() const { return *mainscript::Instance; }
  engine::GameObject* find(std::string_view name) const { return e.find(name); }
  /// The child of "Canvas" that shows a popup, hidden or not.
  engine::GameObject* popup(std::string_view name) const {
    engine::GameObject* c = e.find("Canvas");
    return c ? c->findChild(name) : nullptr;
  }
  bool popupShown(std::string_view name) const {
    engine::GameObject* p = popup(name);
    return p && p->activeSelf();
  }
  engine::NullAudioDevice& audio() { return dynamic_cast<engine::NullAudioDevice&>(e.audio()); }
  int clipCount(std::string_view clip) {
    int n = 0;
    for (auto& p : audio().plays())
      if (p.clip == clip) ++n;
    return n;
  }

  std::filesystem::path dir;
  engine::SettingsStore store;
  engine::Engine e;
};

/// A Vertical level: three rows, four colours.
inline const char* kVerticalLevel =
    "MODE 0\nSIZE 11/70\nLIMIT 0/20\nCOLOR LIMIT 4\nSTARS 100/200/300\n"
    "1 1 2 2 3 3 4 4 1 1 2\n"
    "1 2 2 3 3 4 4 1 1 2 0\n"
    "3 3 4 4 1 1 2 2 3 3 4\n";
