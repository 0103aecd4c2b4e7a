/*
 * Gives each test a fresh engine with silent audio and its own settings, and runs the real game
 * scene on a level written as text. load() writes the text to a temporary file, registers the
 * scene and loads it; frames() then advances it in steps of 1/60 s. state() and the height helpers
 * look into the loaded scene, so load() has to come first.
 */
#pragma once
// A game scene run headless from a level text, stepped frame by frame.

#include "ball/Grid.h"
#include "board/creatorBall.h"
#include "game/GamePlay.h"
#include "game/mainscript.h"
#include "scenes/game_scene.h"
#include "support/field_rows.h"

#include "engine/audio/null_audio_device.h"
#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/store/settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

class Board : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::silence();
    // The process id keeps test processes that run side by side out of each other's files.
    dir_ = std::filesystem::temp_directory_path() / ("hexpop-board-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    engine_ = std::make_unique<engine::Engine>(7);
    // The engine gets a plain pointer to the store, so the store must outlive it. TearDown frees
    // the engine first.
    engine_->setStore(&store_);
    engine_->resources().setAssetDir(HEXPOP_ASSET_DIR);
    engine_->setAudio(std::make_unique<engine::NullAudioDevice>());
  }
  void TearDown() override {
    engine_.reset();
    std::filesystem::remove_all(dir_);
    engine::log::setSink({});
  }
  void load(const std::string& levelText) {
    GameSceneOptions options;
    options.level = 1;
    options.levelFile = (dir_ / "level.txt").string();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // scene reads it.
    std::ofstream(options.levelFile) << levelText;
    registerGameScene(*engine_, options);
    ASSERT_TRUE(engine_->loadSceneNow("game"));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->frame(1.0f / 60.0f);
  }
  GameState state() const { return GamePlay::Instance->GameStatus(); }
  /// World heights of the balls on the field.
  std::vector<float> ballHeights() const {
    std::vector<float> out;
    for (engine::GameObject* b : engine_->find("-Meshes/-Ball")->children())
      out.push_back(b->transform().position().y);
    return out;
  }
  float lowestBall() const {
    auto h = ballHeights();
    // An empty field reports 0, which is also a possible height.
    return h.empty() ? 0 : *std::min_element(h.begin(), h.end());
  }

  std::filesystem::path dir_;
  engine::SettingsStore store_;
  std::unique_ptr<engine::Engine> engine_;
};

/// A header for a level of `mode` and the rows given.
inline std::string levelText(int mode, const std::vector<std::string>& rows) {
  std::string text =
      "MODE " + std::to_string(mode) + "\nSIZE 11/70\nLIMIT 0/20\nCOLOR LIMIT 4\nSTARS 100/200/300\n";
  for (auto& r : rows) text += r + "\n";
  return text;
}
