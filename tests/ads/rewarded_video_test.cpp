// Rewarded videos pay only when watched to the end, once; left early they say so and pay nothing.

#include "ads/WatchCompleteApp.h"
#include "ads_fixture.h"

namespace {
const std::string kLevel = verticalLevel("1 3 4 5 1 3 4 5 1 3 4\n");
constexpr int kVideoFrames = 4 * 60 + 30;  // the desktop video plays 4 s
}  // namespace

class RewardedVideo : public AdsScene {};

TEST_F(RewardedVideo, TheNetworksVideoGivesTenGemsOnceWhenWatched) {
  load(kLevel);
  ASSERT_TRUE(runUntil([] { return AdNetworkController::instance->rewardBasedVideoLoaded(); }));
  store.setInt("Gems", 3);
  AdNetworkController::instance->ShowRewardBasedVideo();
  frames(1);
  EXPECT_TRUE(shown("AdsEvents/AdsCanvas/RewardedVideo"));
  frames(kVideoFrames);
  EXPECT_FALSE(shown("AdsEvents/AdsCanvas/RewardedVideo"));
  EXPECT_EQ(gems(), 13);
  EXPECT_EQ(clipCount("coins"), 1);
  EXPECT_FALSE(shown("AdsEvents/AdsCanvas/NotCompleteWatch")) << "watched to the end";
  frames(120);
  EXPECT_EQ(gems(), 13) << "paid exactly once";
  EXPECT_TRUE(AdNetworkController::instance->rewardBasedVideoLoaded()) << "the next video is requested";
}

TEST_F(RewardedVideo, TheNetworksVideoSkippedPaysNothingAndSaysSo) {
  load(kLevel);
  ASSERT_TRUE(runUntil([] { return AdNetworkController::instance->rewardBasedVideoLoaded(); }));
  AdNetworkController::instance->ShowRewardBasedVideo();
  frames(60);
  tap("AdsEvents/AdsCanvas/RewardedVideo/Panel/Skip");
  frames(kVideoFrames);
  EXPECT_EQ(gems(), 0);
  EXPECT_TRUE(shown("AdsEvents/AdsCanvas/NotCompleteWatch"));
  tap("AdsEvents/AdsCanvas/NotCompleteWatch/Panel/Ok");
  EXPECT_FALSE(shown("AdsEvents/AdsCanvas/NotCompleteWatch"));
  frames(60);
  EXPECT_TRUE(AdNetworkController::instance->rewardBasedVideoLoaded()) << "closed, rewarded or not: next one";
}

TEST_F(RewardedVideo, ZoneVideoGrantsItsRewardOnlyWhenFinished) {
  int continues = 0;
  ads::Rewards::goOnFailed = [&] { ++continues; };
  load(kLevel);
  struct Case {
    RewardedAdsType reward;
    bool skip;
    int gems, continues;
    bool notComplete;
  };
  const Case cases[] = {
      {RewardedAdsType::GetGems, false, 25, 0, false},  {RewardedAdsType::GetGems, true, 25, 0, true},
      {RewardedAdsType::GetGoOn, true, 25, 0, true},    {RewardedAdsType::GetGoOn, false, 25, 1, false},
      {RewardedAdsType::GetLifes, false, 25, 1, false},
  };
  store.setInt("Lifes", 1);
  for (const Case& c : cases) {
    ASSERT_TRUE(runUntil([&] { return AdsEvents::THIS->offerZoneVideo(); }));
    AdsEvents::THIS->ShowRewardedAds(c.reward);
    frames(30);
    ASSERT_EQ(showing().what, engine::AdShowing::What::ZoneVideo);
    if (c.skip) tap("AdsEvents/AdsCanvas/RewardedVideo/Panel/Skip");
    frames(kVideoFrames);
    EXPECT_EQ(gems(), c.gems);
    EXPECT_EQ(continues, c.continues);
    EXPECT_EQ(shown("AdsEvents/AdsCanvas/NotCompleteWatch"), c.notComplete);
    if (c.notComplete) tap("AdsEvents/AdsCanvas/NotCompleteWatch/Panel/Ok");
  }
  EXPECT_EQ(store.getInt("Lifes", 0), 5);
}

class WithoutAds : public AdsScene, public ::testing::WithParamInterface<engine::AdsMode> {};

TEST_P(WithoutAds, NothingIsOfferedNothingShowsAndTheLevelGoesOn) {
  useAdsMode(GetParam());
  engine::LogCapture log;
  load(kLevel);
  frames(60);
  EXPECT_FALSE(AdsEvents::THIS->offerZoneVideo());
  EXPECT_FALSE(AdNetworkController::instance->ShowInterstitial());
  AdNetworkController::instance->ShowRewardBasedVideo();
  AdsEvents::THIS->ShowRewardedAds(RewardedAdsType::GetGems);
  frames(2);
  EXPECT_FALSE(showing().fullScreen());
  EXPECT_EQ(gems(), 0);
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "ads: Reward based video ad is not ready yet"),
            log.lines.end());
  EXPECT_EQ(state(), GameState::Playing);
}

INSTANTIATE_TEST_SUITE_P(OffAndFailing, WithoutAds,
                         ::testing::Values(engine::AdsMode::Off, engine::AdsMode::Fail));
