// The ad rules run from the game-state hook: a zone video every N levels started, never below 1.

#include "ads_fixture.h"
#include "level/LevelData.h"

#include "engine/ui/ui_text.h"

#include <vector>

// Drives the advert rules through game states and compares what the ad service shows with what the
// settings ask for. A rule runs when the state changes, is matched against the state and the
// number of levels started, and may put up a zone video at once. Because a missing video would
// look like a rule that did not fire, the tests wait for one to be ready before they trigger
// anything, and close it before the next attempt. Two further tests read the settings parser and
// the shipped file on their own.
class AdRules : public AdsScene {
 protected:
  /// Starts level 1 again (a retry counts as a level started) and loses it; true when a zone video
  /// came up. The video is skipped and its successor given time to load.
  bool loseAndSeeVideo() {
    load("game");
    untilPlaying();
    EXPECT_TRUE(zoneVideoReady());
    GamePlay::Instance->setGameStatus(GameState::GameOver);
    // Read in the same frame as the state change, before closeShowing clears it, since the rule
    // shows its video from within setGameStatus.
    const bool video = showing().what == engine::AdShowing::What::ZoneVideo;
    network().closeShowing();
    frames(2);
    return video;
  }
  /// The title and the line of the video on screen.
  std::string videoWords() {
    std::string words;
    for (const char* part : {"Title", "Text"}) {
      engine::GameObject* o =
          e->find("AdsEvents")->findChild(std::string("AdsCanvas/RewardedVideo/Panel/") + part);
      // Each part is followed by a bar, the last one too, so a title and a line read as "Bonus
      // video|Watch to the end: +25 gems|".
      words += o->getComponent<engine::UIText>()->text + "|";
    }
    return words;
  }
};

TEST_F(AdRules, ZoneVideoOnEverySecondLevelStarted) {
  settings(std::string(kAdSettings) + "rule = GameOver ZoneVideo 2\n");
  std::vector<bool> seen;
  for (int level = 0; level < 4; ++level) seen.push_back(loseAndSeeVideo());
  // The four starts count 1, 2, 3 and 4; only 2 and 4 are multiples of the rule's 2.
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(LevelCounter::levelsCounted, 4) << "retries count";
}

TEST_F(AdRules, WhichRulesFire) {
  struct Case {
    const char* rule;
    GameState state;
    int levelsCounted;
    bool video;
  };
  // With a rule of 3, a count of 6 fires and 4 does not. A count of 0 never fires, although it is
  // a multiple of 1, and an interval of 0 or -1 turns the rule off. The last two rows only require
  // that no zone video comes up for another advert type.
  const Case cases[] = {
      {"rule = GameOver ZoneVideo 3", GameState::GameOver, 6, true},
      {"rule = GameOver ZoneVideo 3", GameState::GameOver, 4, false},
      {"rule = GameOver ZoneVideo 3", GameState::Win, 6, false},
      {"rule = GameOver ZoneVideo 1", GameState::GameOver, 0, false},
      {"rule = GameOver ZoneVideo 0", GameState::GameOver, 6, false},
      {"rule = GameOver ZoneVideo -1", GameState::GameOver, 6, false},
      {"rule = GameOver NetworkInterstitial 1", GameState::GameOver, 6, false},
      {"rule = GameOver SecondNetworkInterstitial 1", GameState::GameOver, 6, false},
  };
  load("game");
  for (const Case& c : cases) {
    settings(std::string(kAdSettings) + c.rule + "\n");
    ASSERT_TRUE(zoneVideoReady());
    LevelCounter::levelsCounted = c.levelsCounted;
    // Called directly with the count set by hand, so no level has to be played and a state
    // repeated from the previous row is still examined; setGameStatus would ignore the repeat.
    AdsEvents::THIS->CheckAdsEvents(c.state);
    EXPECT_EQ(showing().what == engine::AdShowing::What::ZoneVideo, c.video)
        << c.rule << " at " << c.levelsCounted;
    network().closeShowing();
    frames(1);
  }
}

TEST_F(AdRules, TheSameStateAgainRunsNoRule) {
  settings(std::string(kAdSettings) + "rule = GameOver ZoneVideo 1\n");
  load("game");
  untilPlaying();
  ASSERT_TRUE(zoneVideoReady());
  GamePlay::Instance->setGameStatus(GameState::GameOver);
  ASSERT_EQ(showing().what, engine::AdShowing::What::ZoneVideo);
  network().closeShowing();
  // A second video must be ready here, or the check below would pass merely because there was
  // nothing to show.
  ASSERT_TRUE(zoneVideoReady());
  GamePlay::Instance->setGameStatus(GameState::GameOver);
  EXPECT_FALSE(showing().fullScreen());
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
  // Five rule lines go in and two come out: an unknown state, a count that is not a number and a
  // surplus word each drop the whole line.
  ASSERT_EQ(b.adsEvents.size(), 2u);
  EXPECT_EQ(b.adsEvents[0].gameEvent, GameState::GameOver);
  EXPECT_EQ(b.adsEvents[0].adType, AdType::ZoneVideo);
  EXPECT_EQ(b.adsEvents[0].everyLevel, 3);
  EXPECT_EQ(b.adsEvents[1].gameEvent, GameState::Win);
  EXPECT_EQ(b.adsEvents[1].adType, AdType::NetworkInterstitial);
  // Zero is refused and no other line sets this key, so 2 is the default. For a key that was
  // already set, such as rewardedGems, the earlier good value stays.
  EXPECT_FLOAT_EQ(b.pingWaitingTime, 2.0f);
  EXPECT_EQ(b.pingAddress, "1.2.3.4:443");
}

TEST(LevelEditorBaseFile, TheShippedFileIsWholeAndOpensOnlyHttps) {
  engine::Engine e;
  engine::LogCapture log;
  // Settings installed by an earlier test would otherwise be kept, and the shipped file would not
  // be read.
  LevelEditorBase::THIS = nullptr;
  LevelEditorBase& b = LevelEditorBase::ensureLoaded(e);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  EXPECT_TRUE(b.enableZoneVideoAds);
  EXPECT_EQ(b.rewardedGems, 10);
  EXPECT_FALSE(b.adsEvents.empty());
  EXPECT_EQ(b.graceLevelsWon, 3) << "a new player's grace";
  EXPECT_TRUE(b.graceFirstStart);
  for (const std::string& url : {b.storeDetailsUrl + b.promotedAppA, b.moreGamesUrl})
    EXPECT_TRUE(engine::isOpenableUrl(url)) << url;
  EXPECT_FALSE(b.pingAddress.empty());
}

TEST_F(AdRules, TheGameOverRulesVideoPromisesNothingAndTheContinueVideoIsStillOffered) {
  settings(std::string(kAdSettings) + "rule = GameOver ZoneVideo 1\n");
  load("game");
  untilPlaying();
  ASSERT_TRUE(zoneVideoReady());
  LevelData::LimitAmount(0);
  // Running out of moves brings the rule's video first and the offer to continue while it is still
  // playing. The test then lets that video end by itself before pressing the offer, so the two
  // videos cannot be confused.
  ASSERT_TRUE(runUntil([&] { return showing().what == engine::AdShowing::What::ZoneVideo; }, 300));
  EXPECT_EQ(videoWords(), "Advert|A short advert, then play on|") << "it grants nothing";
  ASSERT_TRUE(runUntil([&] { return shown("MenuPreGameOver"); }, 300));
  frames(20);
  EXPECT_TRUE(showing().fullScreen()) << "the rule's video still plays over the offer";
  EXPECT_TRUE(shown("MenuPreGameOver/Panel/Image/Video")) << "the continue video is ready all the same";
  ASSERT_TRUE(runUntil([&] { return !showing().fullScreen(); }, 300));
  tap("MenuPreGameOver/Panel/Image/Video");
  ASSERT_EQ(showing().what, engine::AdShowing::What::ZoneVideo);
  EXPECT_EQ(videoWords(), "Bonus video|Watch to the end: +12 moves|");
  frames(kVideoFrames);
  // The limit was set to 0 above and the rule's video added nothing, so 12 is exactly what the
  // continue video promised.
  EXPECT_FLOAT_EQ(LevelData::LimitAmount(), 12) << "and it gives what it said";
}

TEST_F(AdRules, EveryVideoSaysWhatItGives) {
  struct Case {
    RewardedAdsType reward;
    const char* words;
  };
  load("map");
  for (Case c : {Case{RewardedAdsType::GetGems, "Bonus video|Watch to the end: +25 gems|"},
                 Case{RewardedAdsType::GetLifes, "Bonus video|Watch to the end: full lives|"}}) {
    ASSERT_TRUE(zoneVideoReady());
    AdsEvents::THIS->ShowRewardedAds(c.reward);
    frames(2);
    EXPECT_EQ(videoWords(), c.words);
    network().closeShowing();
    frames(2);
  }
  // This video comes from AdNetworkController and promises 10 gems, whatever the 25 that
  // kAdSettings sets for the zone video.
  ASSERT_TRUE(networkVideoReady());
  AdNetworkController::instance->ShowRewardBasedVideo();
  frames(2);
  EXPECT_EQ(videoWords(), "Free gems|Watch to the end: +10 gems|");
}
