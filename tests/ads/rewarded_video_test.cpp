// Rewarded videos pay only when watched to the end, once; left early they say so and pay nothing;
// without adverts every flow that offers one goes on without it.

#include "ads_fixture.h"
#include "level/LevelData.h"

#include "engine/ui/ui_text.h"

namespace {

// Follows rewarded videos from the offer to the payout, and the same flows when no advert can be
// had. The player's lives and gems go into the store before a scene loads, then a helper brings up
// the gem shop or the offer to continue. Running kVideoFrames watches a video to its end, while
// pressing Skip or closing it leaves early. The results are read from InitScript, the store and
// the move limit. The last test samples how often leaving the start screen brings an interstitial.
void returningPlayer(engine::SettingsStore& store, int lives, int gems) {
  store.setInt("Lauched", 1);
  store.setInt("OnTimeSetPower", 1);
  store.setInt("Lifes", lives);
  store.setInt("Gems", gems);
}

}  // namespace

class RewardedVideo : public AdsScene {
 protected:
  // Activates the shop directly instead of going through the wallet, then waits for the network's
  // video. It suits only tests with working adverts, since the wait fails without a video.
  void openGemShop() {
    load("map");
    ui("GemsShop")->setActive(true);
    frames(20);
    ASSERT_TRUE(networkVideoReady());
    frames(1);  // the offer shows from the frame after the video has loaded
  }
  /// Plays level 1 until its moves are out and the offer to continue is shown.
  void outOfMoves() {
    load("game");
    untilPlaying();
    // Setting the move limit to 0 makes the level itself run into its loss, so the offer comes up
    // the way it does in play and has to be waited for.
    LevelData::LimitAmount(0);
    ASSERT_TRUE(runUntil([&] { return shown("MenuPreGameOver"); }, 300));
    frames(20);
  }
};

TEST_F(RewardedVideo, TheGemShopsFreeVideoAddsTenGemsOnce) {
  returningPlayer(store, 5, 3);
  openGemShop();
  tap("GemsShop/Panel/FreeGems");
  EXPECT_TRUE(adShown("RewardedVideo"));
  frames(kVideoFrames);
  EXPECT_FALSE(adShown("RewardedVideo"));
  EXPECT_EQ(InitScript::Gems, 13);
  EXPECT_EQ(store.getInt("Gems"), 13);
  // One coin sound stands for one payout: 3 gems become 13. The 120 frames further down would
  // expose a second payment arriving late.
  EXPECT_EQ(playsOf("coins"), 1);
  EXPECT_FALSE(shown("GemsShop")) << "the shop closes on the reward";
  EXPECT_FALSE(adShown("NotCompleteWatch")) << "watched to the end";
  frames(120);
  EXPECT_EQ(InitScript::Gems, 13) << "paid exactly once";
  EXPECT_TRUE(AdNetworkController::instance->rewardBasedVideoLoaded()) << "the next video is requested";
}

TEST_F(RewardedVideo, TheGemShopsVideoLeftEarlyPaysNothingAndSaysSo) {
  returningPlayer(store, 5, 3);
  openGemShop();
  tap("GemsShop/Panel/FreeGems");
  frames(60);
  tapAd("RewardedVideo/Panel/Skip");
  // Skipped after one of its four seconds, then run for longer than the whole video, so a reward
  // that came in spite of the skip would show up here.
  frames(kVideoFrames);
  EXPECT_EQ(InitScript::Gems, 3);
  EXPECT_TRUE(adShown("NotCompleteWatch"));
  EXPECT_TRUE(shown("GemsShop"));
  tapAd("NotCompleteWatch/Panel/Ok");
  EXPECT_FALSE(adShown("NotCompleteWatch"));
  EXPECT_TRUE(networkVideoReady()) << "closed, rewarded or not: the next one is requested";
}

TEST_F(RewardedVideo, AWatchedContinueVideoGivesTwelveMoreMoves) {
  returningPlayer(store, 4, 0);
  outOfMoves();
  ASSERT_TRUE(shown("MenuPreGameOver/Panel/Image/Video")) << "a zone video is ready, so it is offered";
  tap("MenuPreGameOver/Panel/Image/Video");
  EXPECT_EQ(showing().what, engine::AdShowing::What::ZoneVideo);
  frames(kVideoFrames);
  EXPECT_FLOAT_EQ(LevelData::LimitAmount(), 12);
  EXPECT_FALSE(shown("MenuPreGameOver"));
  EXPECT_TRUE(runUntil([&] { return state() == GameState::Playing; }, 120));
  // The player starts with no gems, so the 12 moves cannot have been bought.
  EXPECT_EQ(InitScript::Gems, 0) << "the video, not gems, paid for it";
}

TEST_F(RewardedVideo, AContinueVideoLeftEarlyGivesNothingAndTheOfferStays) {
  returningPlayer(store, 4, 0);
  outOfMoves();
  tap("MenuPreGameOver/Panel/Image/Video");
  frames(30);
  tapAd("RewardedVideo/Panel/Skip");
  frames(5);
  EXPECT_FLOAT_EQ(LevelData::LimitAmount(), 0);
  EXPECT_TRUE(adShown("NotCompleteWatch"));
  tapAd("NotCompleteWatch/Panel/Ok");
  ASSERT_TRUE(shown("MenuPreGameOver"));
  // The offer still there plays a video when pressed (the other rewarded zone's), never nothing.
  tap("MenuPreGameOver/Panel/Image/Video");
  EXPECT_EQ(showing().what, engine::AdShowing::What::ZoneVideo);
  // The second video is also left early, this time through the service instead of the Skip button,
  // and the same notice must follow. With both zones used, the button stays hidden until another
  // video has loaded.
  network().closeShowing();
  frames(5);
  tapAd("NotCompleteWatch/Panel/Ok");
  EXPECT_FALSE(shown("MenuPreGameOver/Panel/Image/Video")) << "both zones used: it waits for the next video";
  EXPECT_TRUE(runUntil([&] { return shown("MenuPreGameOver/Panel/Image/Video"); }, 120));
  tap("MenuPreGameOver/Panel/Close");
  EXPECT_TRUE(shown("MenuGameOver")) << "the level can still be given up";
}

TEST_F(RewardedVideo, ZoneVideoRewardsOfTheShops) {
  returningPlayer(store, 1, 0);
  load("map");
  struct Case {
    RewardedAdsType reward;
    int gems, lives;
  };
  // The rows build on each other: the first video takes gems from 0 to 25 and leaves the single
  // life alone, the second fills the lives to 5 and leaves the 25 gems alone.
  for (const Case& c : {Case{RewardedAdsType::GetGems, 25, 1}, Case{RewardedAdsType::GetLifes, 25, 5}}) {
    ASSERT_TRUE(zoneVideoReady());
    AdsEvents::THIS->ShowRewardedAds(c.reward);
    frames(kVideoFrames);
    EXPECT_EQ(InitScript::Gems, c.gems);
    EXPECT_EQ(InitScript::Lifes, c.lives);
  }
}

class WithoutAds : public RewardedVideo, public ::testing::WithParamInterface<engine::AdsMode> {};

TEST_P(WithoutAds, ALostLevelIsContinuedWithGemsOrClosed) {
  // Takes the place of the working service before the level loads. The body runs once with adverts
  // off and once with loads that fail, and both must look the same to the player.
  useAdsMode(GetParam());
  returningPlayer(store, 4, 12);
  outOfMoves();
  EXPECT_FALSE(shown("MenuPreGameOver/Panel/Image/Video")) << "no video to offer";
  tap("MenuPreGameOver/Panel/Continue");
  EXPECT_FLOAT_EQ(LevelData::LimitAmount(), 12);
  // Continuing costs exactly the 12 gems the player had and gives 12 moves. When the moves run out
  // again there is nothing left to pay with, so the level is closed.
  EXPECT_EQ(InitScript::Gems, 0);
  ASSERT_TRUE(runUntil([&] { return state() == GameState::Playing; }, 120));
  LevelData::LimitAmount(0);
  ASSERT_TRUE(runUntil([&] { return shown("MenuPreGameOver"); }, 300));
  frames(20);
  tap("MenuPreGameOver/Panel/Close");
  EXPECT_TRUE(shown("MenuGameOver"));
  EXPECT_FALSE(showing().fullScreen()) << "no interstitial either";
}

TEST_P(WithoutAds, TheGemShopsVideoSaysThereIsNone) {
  useAdsMode(GetParam());
  returningPlayer(store, 5, 3);
  engine::LogCapture log;
  load("map");
  ui("GemsShop")->setActive(true);
  frames(60);
  EXPECT_FALSE(shown("GemsShop/Panel/FreeGems")) << "no video is offered";
  EXPECT_EQ(ui("GemsShop/Panel/Text")->getComponent<engine::UIText>()->text,
            "No video to watch right now. Come back later for free gems.");
  EXPECT_FALSE(showing().fullScreen());
  EXPECT_EQ(InitScript::Gems, 3);
}

INSTANTIATE_TEST_SUITE_P(OffAndFailing, WithoutAds,
                         ::testing::Values(engine::AdsMode::Off, engine::AdsMode::Fail));

TEST_F(RewardedVideo, TheInterstitialOnLeavingTheStartScreenComesAboutOneTimeInTwo) {
  useAdsMode(engine::AdsMode::On, {0.1f, 0.5f, 1});
  int attempts = 0;
  const int presses = 8;
  for (int i = 0; i < presses; ++i) {
    load("menu");
    // Waiting for a loaded interstitial means that a press without one was a choice not to show
    // it, not a lack of adverts.
    ASSERT_TRUE(runUntil([] { return AdNetworkController::instance->interstitialLoaded(); }, 30));
    // Reset before each press, so the stored value tells about this press alone: 1 if an
    // interstitial was attempted, 0 if not.
    store.setInt("adsOpened", 0);
    tap("PlayMain");
    EXPECT_EQ(scene(), "map") << "in either case";
    const bool attempted = showing().what == engine::AdShowing::What::Interstitial;
    EXPECT_EQ(store.getInt("adsOpened"), attempted ? 1 : 0) << "written only when attempted";
    if (!attempted) continue;
    ++attempts;
    EXPECT_FALSE(adShown("Interstitial/Panel/Close")) << "not before its countdown";
    frames(40);
    tapAd("Interstitial/Panel/Close");
    EXPECT_FALSE(showing().fullScreen());
  }
  // With 8 presses the bounds are 2 and 6, wide enough for an even chance while still catching an
  // interstitial that comes nearly every time or hardly ever.
  EXPECT_GE(attempts, presses / 4);
  EXPECT_LE(attempts, presses * 3 / 4);
}
