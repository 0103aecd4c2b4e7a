// The ad rules run from the game-state hook: a zone video every N levels started, never below 1.

#include "ads_fixture.h"

namespace {
const std::string kLevel = verticalLevel("1 3 4 5 1 3 4 5 1 3 4\n");
}

class AdRules : public AdsScene {
 protected:
  /// Starts the level again (a retry counts as a level started) and loses it; true when a zone
  /// video came up. The video is skipped and its successor given time to load.
  bool loseAndSeeVideo() {
    load(kLevel);
    EXPECT_TRUE(runUntil([&] { return AdsEvents::THIS->offerZoneVideo(); }));
    GamePlay::Instance->setGameStatus(GameState::GameOver);
    const bool video = showing().what == engine::AdShowing::What::ZoneVideo;
    network().closeShowing();
    frames(60);
    return video;
  }
};

TEST_F(AdRules, ZoneVideoOnEverySecondLevelStartedAndNeverBelowOne) {
  struct Case {
    const char* rule;
    std::vector<bool> shownOnLevels;  // levels started 1, 2, 3, 4
  };
  const Case cases[] = {
      {"rule = GameOver ZoneVideo 2", {false, true, false, true}},
      {"rule = GameOver ZoneVideo 0", {false, false, false, false}},
      {"rule = GameOver ZoneVideo -1", {false, false, false, false}},
      {"rule = GameOver NetworkInterstitial 1", {false, false, false, false}},
      {"rule = Win ZoneVideo 1", {false, false, false, false}},
  };
  for (const Case& c : cases) {
    settings(std::string(kAdSettings) + c.rule + "\n");
    LevelCounter::levelsCounted = 0;
    std::vector<bool> seen;
    for (int level = 0; level < 4; ++level) seen.push_back(loseAndSeeVideo());
    EXPECT_EQ(seen, c.shownOnLevels) << c.rule;
    EXPECT_EQ(LevelCounter::levelsCounted, 4);
  }
}

TEST_F(AdRules, TheSameStateAgainRunsNoRule) {
  settings(std::string(kAdSettings) + "rule = GameOver ZoneVideo 1\n");
  load(kLevel);
  ASSERT_TRUE(runUntil([&] { return AdsEvents::THIS->offerZoneVideo(); }));
  GamePlay::Instance->setGameStatus(GameState::GameOver);
  ASSERT_EQ(showing().what, engine::AdShowing::What::ZoneVideo);
  network().closeShowing();
  frames(60);
  GamePlay::Instance->setGameStatus(GameState::GameOver);
  EXPECT_FALSE(showing().fullScreen());
}

TEST_F(AdRules, WithAdsFailingTheRulesShowNothingAndTheGameGoesOn) {
  useAdsMode(engine::AdsMode::Fail);
  settings(std::string(kAdSettings) + "rule = GameOver ZoneVideo 1\n");
  load(kLevel);
  frames(60);
  EXPECT_FALSE(AdsEvents::THIS->offerZoneVideo());
  GamePlay::Instance->setGameStatus(GameState::GameOver);
  EXPECT_FALSE(showing().fullScreen());
  EXPECT_EQ(state(), GameState::GameOver);
}

TEST(LevelEditorBaseFile, ReadsEveryKeyAndSkipsWhatItCannotUse) {
  LevelEditorBase b = LevelEditorBase::parse(
      "# comment\n"
      "enableZoneVideoAds = 1\r\n"
      "rewardedGems = 7\n"
      "rule = GameOver ZoneVideo 3\n"
      "rule = Win NetworkInterstitial 2\n"
      "rule = Lost ZoneVideo 3\n"          // no such state
      "rule = GameOver ZoneVideo three\n"  // not a number
      "rule = GameOver ZoneVideo 3 4\n"    // too many words
      "rewardedGems = -4\n"                // kept at 7
      "enableZoneVideoAds = yes\n"         // kept on
      "pingWaitingTime = 0\n"              // kept at 2
      "pingAddress = 1.2.3.4:443\n"
      "mystery = 1\n"
      "no equals sign\n");
  EXPECT_TRUE(b.enableZoneVideoAds);
  EXPECT_EQ(b.rewardedGems, 7);
  ASSERT_EQ(b.adsEvents.size(), 2u);
  EXPECT_EQ(b.adsEvents[0].gameEvent, GameState::GameOver);
  EXPECT_EQ(b.adsEvents[0].adType, AdType::ZoneVideo);
  EXPECT_EQ(b.adsEvents[0].everyLevel, 3);
  EXPECT_EQ(b.adsEvents[1].gameEvent, GameState::Win);
  EXPECT_EQ(b.adsEvents[1].adType, AdType::NetworkInterstitial);
  EXPECT_FLOAT_EQ(b.pingWaitingTime, 2.0f);
  EXPECT_EQ(b.pingAddress, "1.2.3.4:443");
}

TEST(LevelEditorBaseFile, TheShippedFileIsWholeAndOpensOnlyHttps) {
  engine::Engine e;
  engine::LogCapture log;
  LevelEditorBase::THIS = nullptr;
  LevelEditorBase& b = LevelEditorBase::ensureLoaded(e);
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  EXPECT_TRUE(b.enableZoneVideoAds);
  EXPECT_EQ(b.rewardedGems, 10);
  EXPECT_FALSE(b.adsEvents.empty());
  for (const std::string& url : {b.storeDetailsUrl + b.promotedAppA, b.moreGamesUrl})
    EXPECT_TRUE(engine::isOpenableUrl(url)) << url;
  EXPECT_FALSE(b.pingAddress.empty());
}
