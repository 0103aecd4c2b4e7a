#pragma once
// The program's scenes run headless with the real store, fake platform services and a fake clock;
// buttons are pressed through the pointer (or a finger), as a player would.

#include "app/bot.h"
#include "app/replay.h"
#include "app/scenes_registry.h"
#include "board/PlayedLevel.h"
#include "game/GamePlay.h"
#include "game/PreTutorial.h"
#include "map/LevelReachedEventArgs.h"
#include "map/LevelsMap.h"
#include "map/MapLevel.h"
#include "profile/InitScript.h"
#include "scenes/game_scene.h"
#include "scenes/scene_state.h"
#include "support/pointer.h"
#include "support/seeds.h"
#include "support/test_dir.h"
#include "ui/AnimationManager.h"

#include "engine/audio/null_audio_device.h"
#include "engine/engine.h"
#include "engine/platform/desktop_ad_network.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "engine/render/camera.h"
#include "engine/store/settings_store.h"
#include "engine/ui/ui_element.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class Menus : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::silence();
    dir = freshTestDir("menus");
    store.open(dir / "settings.db");
    start();
  }
  void TearDown() override {
    e.reset();
    store.close();
    std::filesystem::remove_all(dir);
    engine::log::setSink({});
  }

  /// A new run of the program on the same data folder (what a restart does).
  void start() {
    e.reset();
    resetRunState();
    e = std::make_unique<engine::Engine>(testSeed::kMenus);
    e->setStore(&store);
    // Menus are tested without adverts in the way (tests/ads turn them on).
    platform.services.adNetwork = std::make_unique<engine::DesktopAdNetwork>(engine::AdsMode::Off);
    e->setPlatform(&platform.services);
    e->resources().setAssetDir(HEXPOP_ASSET_DIR);
    auto device = std::make_unique<engine::NullAudioDevice>();
    audio = device.get();
    e->setAudio(std::move(device));
    registerGameScene(*e, {});
    hexpop::registerScenes(*e);
  }
  void load(const std::string& scene) {
    ASSERT_TRUE(e->loadSceneNow(scene));
    frames(2);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) e->frame(1.0f / 60.0f);
  }
  bool runUntil(const std::function<bool()>& done, int limit = 1200) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      frames(1);
    }
    return done();
  }
  std::string scene() const { return e->sceneName(); }

  /// The object at the path from "Canvas" ("MenuPlay/Panel/Play"), shown or not.
  engine::GameObject* ui(std::string_view path) const {
    engine::GameObject* canvas = e->find("Canvas");
    return canvas ? canvas->findChild(path) : nullptr;
  }
  bool shown(std::string_view path) const {
    engine::GameObject* o = ui(path);
    return o && o->activeInHierarchy();
  }
  engine::Vec2 centreOf(std::string_view path) const {
    engine::GameObject* o = ui(path);
    EXPECT_TRUE(o) << "no " << path;
    auto* el = o ? o->getComponent<engine::UIElement>() : nullptr;
    return el ? el->screenRect().center() : engine::Vec2{};
  }
  /// A click with the mouse on the middle of the object, then a few frames.
  void tap(std::string_view path) {
    ASSERT_TRUE(shown(path)) << path << " is not on screen";
    testPointer::pressAndRelease(*e, centreOf(path), 3);
  }
  /// The same with a finger.
  void touch(std::string_view path) {
    ASSERT_TRUE(shown(path)) << path << " is not on screen";
    testPointer::touchAndLift(*e, centreOf(path), 3);
  }
  void back() {
    e->input().backKey();
    frames(2);
  }
  /// The map's node of level `n`, and a tap on it.
  MapLevel& node(int n) { return *LevelsMap::Instance()->GetLevel(n); }
  engine::Vec2 screenOf(int n) {
    return engine::Camera::main(*e)->worldToScreen(node(n).transform().position());
  }
  void tapNode(int n) { testPointer::pressAndRelease(*e, screenOf(n), 3); }
  /// The built-in player plays the running level to a win; a continue offer on the way is taken.
  void winWithTheBot() {
    hexpop::attachBot(*e);
    for (int continues = 0; continues < 4; ++continues) {
      ASSERT_TRUE(runUntil([&] { return shown("MenuComplete/Panel/Next") || shown("MenuPreGameOver"); },
                           60 * 60 * 5));
      if (shown("MenuComplete/Panel/Next")) return;
      frames(20);
      tap("MenuPreGameOver/Panel/Continue");
    }
    FAIL() << "not won";
  }
  /// From the map: level `n`'s node, then the play popup's button, into the game scene.
  void playFromTheMap(int n) {
    tapNode(n);
    frames(20);
    tap("MenuPlay/Panel/Play");
    ASSERT_EQ(scene(), "game");
  }
  /// The built-in player wins the running level, and the won popup's "Next" leads to the map.
  void winAndGoOn() {
    ASSERT_NO_FATAL_FAILURE(winWithTheBot());
    frames(20);
    tap("MenuComplete/Panel/Next");
    frames(30);
  }
  /// Plays a recorded run's pointer events from here to their end (at most `maxFrames`), then
  /// half a second more.
  void playRecorded(const std::string& file, long maxFrames) {
    ASSERT_TRUE(replay.load(file)) << file;
    replay.attach(*e);
    for (long f = 0; f < maxFrames && !replay.finished(); ++f) frames(1);
    frames(30);
  }

  /// Chooses a level as the map does.
  void chooseLevel(int number) {
    MapLevelEvents::LevelSelected.raise(nullptr, LevelReachedEventArgs(number));
    frames(2);
  }
  /// Plays the loaded game scene until it is Playing (the pre-level popup closed); the launcher
  /// is ready a little later (mainscript::launcherReady).
  void untilPlaying() {
    ASSERT_TRUE(runUntil([&] {
      if (GamePlay::is(GameState::PreTutorial))
        if (auto* p = e->findComponent<PreTutorial>()) p->Stop();
      return GamePlay::is(GameState::Playing);
    }));
  }
  GameState state() const { return GamePlay::Instance->GameStatus(); }
  int playsOf(std::string_view clip) const {
    int n = 0;
    for (auto& p : audio->plays())
      if (p.clip == clip) ++n;
    return n;
  }

  std::filesystem::path dir;
  engine::SettingsStore store;
  engine::TestServices platform = engine::makeTestServices();
  std::unique_ptr<engine::Engine> e;
  engine::NullAudioDevice* audio = nullptr;
  hexpop::ReplayPlayer replay;
};
