#pragma once
// A game scene run headless from a level text, stepped frame by frame.

#include "ball/Grid.h"
#include "board/creatorBall.h"
#include "game/GamePlay.h"
#include "game/PreTutorial.h"
#include "game/mainscript.h"
#include "scenes/game_scene.h"

#include "engine/audio/null_audio_device.h"
#include "engine/engine.h"
#include "engine/headless/headless_backend.h"
#include "engine/platform/log.h"
#include "engine/store/settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

class GameScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::silence();
    dir_ = std::filesystem::temp_directory_path() /
           ("hexpop-game-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    engine_ = std::make_unique<engine::Engine>(7);
    engine_->setStore(&store_);
    engine_->resources().setAssetDir(HEXPOP_ASSET_DIR);
    auto audio = std::make_unique<engine::NullAudioDevice>();
    audio_ = audio.get();
    engine_->setAudio(std::move(audio));
  }
  void TearDown() override {
    engine_.reset();
    std::filesystem::remove_all(dir_);
    engine::log::setSink({});
  }

  /// Loads the game scene with this level text (or a shipped level when text is empty).
  void load(const std::string& levelText, int level = 1) {
    GameSceneOptions options;
    options.level = level;
    if (!levelText.empty()) {
      options.levelFile = (dir_ / "level.txt").string();
      std::ofstream(options.levelFile) << levelText;
    }
    registerGameScene(*engine_, options);
    ASSERT_TRUE(engine_->loadSceneNow("game"));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->frame(1.0f / 60.0f);
  }
  /// Steps until the state is `s` (at most `limit` frames); true when reached.
  bool runUntil(GameState s, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (GamePlay::is(s)) return true;
      frames(1);
    }
    return GamePlay::is(s);
  }
  GameState state() const { return GamePlay::Instance->GameStatus(); }
  engine::GameObject* find(std::string_view name) const { return engine_->find(name); }
  /// The child of "Canvas" that shows a popup, hidden or not.
  engine::GameObject* popup(std::string_view name) const {
    engine::GameObject* c = engine_->find("Canvas");
    return c ? c->findChild(name) : nullptr;
  }
  bool popupShown(std::string_view name) const {
    engine::GameObject* p = popup(name);
    return p && p->activeSelf();
  }

  std::filesystem::path dir_;
  engine::SettingsStore store_;
  std::unique_ptr<engine::Engine> engine_;
  engine::NullAudioDevice* audio_ = nullptr;
};

/// A Vertical level: three rows, four colours.
inline const char* kVerticalLevel =
    "MODE 0\nSIZE 11/70\nLIMIT 0/20\nCOLOR LIMIT 4\nSTARS 100/200/300\n"
    "1 1 2 2 3 3 4 4 1 1 2\n"
    "1 2 2 3 3 4 4 1 1 2 0\n"
    "3 3 4 4 1 1 2 2 3 3 4\n";
