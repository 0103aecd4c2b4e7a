// A new player's grace: no interstitial and no rate-us before the third level is won, no banner and
// no promotion card on the first start of the game; the shipped file sets it, a file without the
// keys keeps the adverts as they were.

#include "ads/NewPlayerGrace.h"
#include "ads_fixture.h"
#include "game/mainscript.h"
#include "level/LevelData.h"
#include "ui/ad_calls.h"

#include <string>

namespace {

constexpr const char* kGrace = "graceLevelsWon = 3\ngraceFirstStart = 1\n";

class Grace : public AdsScene {
 protected:
  void SetUp() override {
    AdsScene::SetUp();
    settings(std::string(kAdSettings) + kGrace);
  }
  /// A new run of the program on the same store, with adverts on.
  void restart() {
    start();
    useAdsMode(engine::AdsMode::On, {0.1f, 0.5f, 1});
  }
  void won(int levels) {
    for (int n = 1; n <= levels; ++n) store.setInt(starsKey(n), 1);
  }
  bool interstitialLoaded() {
    return runUntil(
        [] { return AdNetworkController::instance && AdNetworkController::instance->interstitialLoaded(); },
        60);
  }
  bool interstitialShown() const {
    return platform.services.adNetwork->showing().what == engine::AdShowing::What::Interstitial;
  }
  /// Whether an interstitial is up; it is closed as a player would, once it may be.
  bool sawInterstitial() {
    if (!interstitialShown()) return false;
    frames(40);
    tapAd("Interstitial/Panel/Close");
    return true;
  }

  /// Presses the start screen's Play `presses` times; how many of them brought an interstitial.
  int interstitialsFromPlayMain(int presses) {
    int seen = 0;
    for (int i = 0; i < presses; ++i) {
      load("menu");
      EXPECT_TRUE(interstitialLoaded());
      tap("PlayMain");
      if (sawInterstitial()) ++seen;
    }
    return seen;
  }
  /// Loses level 1 and leaves the offer to continue: the game-over screen's interstitial, if any.
  bool interstitialOnGameOver() {
    load("game");
    untilPlaying();
    EXPECT_TRUE(interstitialLoaded());
    LevelData::LimitAmount(0);
    EXPECT_TRUE(runUntil([&] { return shown("MenuPreGameOver"); }, 300));
    frames(20);
    tap("MenuPreGameOver/Panel/Close");
    EXPECT_TRUE(shown("MenuGameOver"));
    return sawInterstitial();
  }
  /// Wins level `level` (its bonus shots flown) up to its score count; the interstitial, if any.
  bool interstitialOnWin(int level) {
    store.setInt("OpenLevel", level);
    load("game");
    untilPlaying();
    EXPECT_TRUE(interstitialLoaded());
    mainscript::Instance->stars = 1;
    GamePlay::Instance->setGameStatus(GameState::Win);
    bool overBonusShots = false;
    EXPECT_TRUE(runUntil(
        [&] {
          if (GamePlay::Instance->winSequenceRunning())
            overBonusShots |= interstitialShown() || ui::showInterstitial();
          return shown("MenuComplete/Panel/Next") && !GamePlay::Instance->winSequenceRunning();
        },
        60 * 30));
    EXPECT_FALSE(overBonusShots) << "no interstitial over the bonus shots";
    frames(30);
    return sawInterstitial();
  }
};

TEST_F(Grace, InterstitialsWaitUntilThreeLevelsAreWon) {
  restart();
  EXPECT_EQ(interstitialsFromPlayMain(8), 0);
  EXPECT_EQ(store.getInt("adsOpened"), 0) << "not even attempted";
  EXPECT_FALSE(interstitialOnGameOver());
  won(1);
  EXPECT_FALSE(interstitialOnWin(2)) << "two levels won";
  EXPECT_EQ(NewPlayerGrace::levelsWon(), 2);
  EXPECT_TRUE(interstitialOnWin(3)) << "the third won level ends the grace";
  EXPECT_TRUE(interstitialOnGameOver());
  EXPECT_GE(interstitialsFromPlayMain(8), 1);
}

TEST_F(Grace, RateUsWaitsUntilThreeLevelsAreWonToo) {
  struct Case {
    int won;
    int openLevel;
    bool rateUs;
  };
  // The map asks at level 1 and at every seventh; during the grace it does not.
  for (Case c : {Case{1, 1, false}, Case{3, 1, true}, Case{3, 7, true}}) {
    SCOPED_TRACE(c.won);
    store.deleteAll();
    won(c.won);
    store.setInt("OpenLevel", c.openLevel);
    store.setInt("Value_For_One", 1);
    AnimationManager::isTap = true;
    load("map");
    EXPECT_EQ(shown("RateUs"), c.rateUs);
  }
}

TEST_F(Grace, TheBannerAndThePromotionCardWaitForTheSecondStart) {
  auto bannerAndCard = [&] {
    load("menu");
    frames(2 * 60 + 10);
    int cards = 0;
    for (const char* c : {"Promotion/PanelQuarry", "Promotion/PanelTessel", "Promotion/PanelPebble"})
      cards += shown(c) ? 1 : 0;
    return std::pair{adShown("Banner"), cards};
  };
  restart();  // a fresh install
  EXPECT_EQ(bannerAndCard(), std::pair(false, 0)) << "the first start";
  load("map");
  EXPECT_EQ(bannerAndCard(), std::pair(false, 0)) << "the whole first run";
  restart();
  EXPECT_EQ(bannerAndCard(), std::pair(true, 1)) << "the second start";
}

TEST_F(Grace, APlayerFromBeforeTheGraceAndAFileWithoutItSeeTheAdvertsAsBefore) {
  // Someone who has played before (the first-launch mark is stored) is no new player.
  store.setInt("Lauched", 1);
  restart();
  load("menu");
  frames(2 * 60 + 10);
  EXPECT_TRUE(adShown("Banner"));
  // Settings without the grace keys: the interstitial of the game over is shown at once.
  settings(kAdSettings);
  EXPECT_TRUE(interstitialOnGameOver());
}

TEST(LevelEditorBaseFile, ReadsTheGraceAndKeepsItsDefaultsForBadValues) {
  LevelEditorBase b = LevelEditorBase::parse("graceLevelsWon = 4\ngraceFirstStart = 1\n");
  EXPECT_EQ(b.graceLevelsWon, 4);
  EXPECT_TRUE(b.graceFirstStart);
  LevelEditorBase bad = LevelEditorBase::parse("graceLevelsWon = -1\ngraceFirstStart = 2\n");
  EXPECT_EQ(bad.graceLevelsWon, 0);
  EXPECT_FALSE(bad.graceFirstStart);
}

}  // namespace
