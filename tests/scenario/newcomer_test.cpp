// A newcomer's first minutes, from a fresh install with the shipped settings and the adverts on,
// kept as a golden replay (tests/scenario/golden_newcomer.jsonl): the start screen, the map, level 1
// won, the map, level 2 lost and continued with a video, level 2 won, the map. No interstitial and
// no rate-us comes before the third level is won, no banner and no promotion card on this first
// start, and the first shot is made within five taps of launch.
//
// HEXPOP_RECORD_NEWCOMER=FILE records it afresh (when a change to the game makes the old one play
// differently): the taps and level 2's losing shots are made here, the wins by the built-in player.

#include "ads/LevelEditorBase.h"
#include "app/bot.h"
#include "app/replay.h"
#include "ball/ball.h"
#include "game/PreTutorial.h"
#include "game/mainscript.h"
#include "level/LevelData.h"
#include "map/LevelsMap.h"
#include "map/MapLevel.h"
#include "support/menus_scene.h"

#include "engine/platform/desktop_ad_network.h"
#include "engine/render/camera.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace {

/// What a newcomer met, looked at every frame from launch on.
struct Met {
  bool interstitial = false, rateUs = false, banner = false, promotion = false;
  long firstPlayFrame = -1;  // the first level is ready for a shot
  long firstShotFrame = -1;
};

class WatchTheNewcomer : public engine::Component {
 public:
  Met* met = nullptr;
  engine::AdNetwork* ads = nullptr;

  void update() override {
    engine::Engine& e = engine();
    const engine::AdShowing& s = ads->showing();
    met->interstitial |= s.what == engine::AdShowing::What::Interstitial;
    met->banner |= ads->bannerVisible();
    engine::GameObject* canvas = e.find("Canvas");
    auto shown = [canvas](std::string_view path) {
      engine::GameObject* o = canvas ? canvas->findChild(path) : nullptr;
      return o && o->activeInHierarchy();
    };
    met->rateUs |= shown("RateUs");
    for (const char* card : {"Promotion/PanelQuarry", "Promotion/PanelTessel", "Promotion/PanelPebble"})
      met->promotion |= shown(card);
    if (e.sceneName() != "game") return;
    if (met->firstPlayFrame < 0 && GamePlay::is(GameState::Playing))
      met->firstPlayFrame = e.time().frameCount;
    if (met->firstShotFrame < 0 && ball::shots > 0) met->firstShotFrame = e.time().frameCount;
  }
};

class Newcomer : public Menus {
 protected:
  static std::string goldenFile() { return std::string(HEXPOP_TEST_DIR) + "/golden_newcomer.jsonl"; }
  static constexpr long kMaxFrames = 60L * 60 * 12;
  // What the recorded run earned.
  static constexpr int kStars1 = 1, kScore1 = 9730, kStars2 = 1, kScore2 = 4050;

  void SetUp() override {
    Menus::SetUp();
    LevelEditorBase::THIS = nullptr;  // the shipped settings file, with its grace
    platform.services.adNetwork = std::make_unique<engine::DesktopAdNetwork>(engine::AdsMode::On);
  }
  void watch() {
    engine::GameObject& o = e->createObject("WatchTheNewcomer");
    o.dontDestroyOnLoad();
    auto& w = o.addComponent<WatchTheNewcomer>();
    w.met = &met;
    w.ads = platform.services.adNetwork.get();
  }
  void tapAt(engine::Vec2 at) { testPointer::pressAndRelease(*e, at, 3); }
  /// The level's "Ready?" popup closed with its own button.
  void closeReadyPopup() {
    ASSERT_TRUE(runUntil([&] {
      auto* popup = e->findComponent<PreTutorial>();
      engine::GameObject* play = popup ? popup->gameObject().findChild("Play") : nullptr;
      auto* button = play ? play->getComponent<engine::UIElement>() : nullptr;
      return button && button->shown();
    }));
    frames(30);
    auto* play = e->findComponent<PreTutorial>()->gameObject().findChild("Play");
    tapAt(play->getComponent<engine::UIElement>()->screenRect().center());
  }
  /// Shots high up the left wall until the moves are out.
  void loseByShooting() {
    const engine::Vec2 aim{60, 620};
    ASSERT_TRUE(runUntil(
        [&] {
          if (shown("MenuPreGameOver") || shown("MenuComplete")) return true;
          if (GamePlay::is(GameState::Playing) && mainscript::launcherReady()) {
            tapAt(aim);
            frames(20);
          }
          return false;
        },
        60 * 60 * 3));
    ASSERT_TRUE(shown("MenuPreGameOver")) << "level 2 was won by the careless shots";
  }
  /// Presses in the replay up to a frame.
  static int pressesUpTo(const std::string& file, long lastFrame) {
    std::ifstream in(file);
    int taps = 0;
    for (std::string line; std::getline(in, line);) {
      nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
      if (!j.is_discarded() && j["type"] == "press" && j["frame"].get<long>() <= lastFrame) ++taps;
    }
    return taps;
  }

  Met met;
};

TEST_F(Newcomer, FromLaunchToLevelTwoWonWithNoAdvertInTheWay) {
  const char* record = std::getenv("HEXPOP_RECORD_NEWCOMER");
  hexpop::ReplayRecorder recorder;
  watch();
  load("menu");
  if (record) {
    ASSERT_TRUE(recorder.open(record));
    recorder.attach(*e);
    frames(150);  // the start screen as it is shown
    tap("PlayMain");
    ASSERT_EQ(scene(), "map");
    frames(20);
    ASSERT_NO_FATAL_FAILURE(playFromTheMap(1));
    ASSERT_NO_FATAL_FAILURE(winAndGoOn());
    ASSERT_EQ(scene(), "map");
    ASSERT_NO_FATAL_FAILURE(playFromTheMap(2));
    closeReadyPopup();
    loseByShooting();
    frames(20);
    ASSERT_TRUE(shown("MenuPreGameOver/Panel/Image/Video")) << "a video to continue is offered";
    tap("MenuPreGameOver/Panel/Image/Video");
    ASSERT_TRUE(runUntil([&] { return !platform.services.adNetwork->showing().fullScreen(); }, 600));
    ASSERT_NO_FATAL_FAILURE(winAndGoOn());
  } else {
    playRecorded(goldenFile(), kMaxFrames);
  }
  ASSERT_EQ(scene(), "map");
  if (!record) {
    // The recorded run, exactly: a change of these means the game plays differently now.
    EXPECT_EQ(store.getInt("Level.001.StarsCount"), kStars1);
    EXPECT_EQ(store.getInt("Score1"), kScore1);
    EXPECT_EQ(store.getInt("Level.002.StarsCount"), kStars2);
    EXPECT_EQ(store.getInt("Score2"), kScore2);
  }
  EXPECT_GE(store.getInt("Level.002.StarsCount"), 1);
  EXPECT_FALSE(LevelsMap::IsLevelLocked(3));
  EXPECT_FALSE(met.interstitial) << "no interstitial before the third level is won";
  EXPECT_FALSE(met.rateUs) << "no rate-us either";
  EXPECT_FALSE(met.banner || met.promotion) << "no banner and no promotion card on the first start";
  // The taps the screens ask for before the first level can be played, and the shot itself.
  ASSERT_GE(met.firstPlayFrame, 0);
  ASSERT_GT(met.firstShotFrame, met.firstPlayFrame);
  const int taps = pressesUpTo(record ? std::string(record) : goldenFile(), met.firstPlayFrame) + 1;
  EXPECT_LE(taps, 5) << "taps from launch to the first shot, the shot's own included";
  if (record)
    std::cout << "[ newcomer ] " << taps
              << " taps from launch to the first shot (the shot included); ready at frame "
              << met.firstPlayFrame << ", first shot at frame " << met.firstShotFrame << "\n";
}

}  // namespace
