// The adverts' and the promotion's panels in the real scenes, pressed through the pointer: the
// shops' zone videos and the map's "Reward" popup, the promotion card, buttons and strip, and the
// back key on the advert panels.

#include "ads/RewardIcon.h"
#include "ads_fixture.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

#include <string>
#include <vector>

namespace {

// Loads the menu, map and game scenes headlessly, presses their advert and promotion controls, and
// checks the panels, texts, balances and addresses that result. A test that needs a certain player
// or ad mode sets it before the scene loads, and a rewarded video is started only once it is
// ready. Rewards are read back from InitScript and the store, while promotion taps end up in the
// URL opener's record. The two apps here join promotedAppC of kAdSettings, which makes three to
// promote.
constexpr const char* kPromotedApps = R"(promotedAppA = com.example.quarry
promotedAppB = com.example.tessel
)";

class AdPanels : public AdsScene {
 protected:
  void SetUp() override {
    AdsScene::SetUp();
    // Parsing builds a new settings object, so the base text is given again together with the two
    // apps; without it the 25 gems, the store address and the third app would be gone.
    settings(std::string(kAdSettings) + kPromotedApps);
  }
  void returningPlayer(int lives, int gems) {
    store.setInt("Lauched", 1);
    store.setInt("OnTimeSetPower", 1);
    store.setInt("Lifes", lives);
    store.setInt("Gems", gems);
  }
  // Gives an empty string when the object or its text component is missing, so a wrong path fails
  // the comparison instead of crashing the test.
  std::string textOf(std::string_view path) const {
    engine::GameObject* o = ui(path);
    auto* t = o ? o->getComponent<engine::UIText>() : nullptr;
    return t ? t->text : "";
  }
  engine::SpritePtr rewardPicture() const {
    auto* icon = ui("Reward")->getComponent<RewardIcon>();
    return icon && icon->icon ? icon->icon->sprite : nullptr;
  }
  // The tests expect the gems picture at index 0 and the lives picture at index 1. The reference
  // belongs to the loaded scene's component, so fetch it again after another load.
  const std::vector<engine::SpritePtr>& rewardPictures() const {
    return ui("Reward")->getComponent<RewardIcon>()->sprites;
  }
  /// Opens a shop of the map from the wallet, once a zone video is ready.
  void openShop(const char* wallet, const char* shop) {
    load("map");
    // A failed ASSERT returns from this helper only, which is why the helper returns void; the
    // failure still counts against the test.
    ASSERT_TRUE(zoneVideoReady());
    tap(std::string("TopBar/Wallet/") + wallet);
    frames(20);
    ASSERT_TRUE(shown(shop));
  }
};

TEST_F(AdPanels, TheLifeShopsVideoFillsTheLivesAndTheMapSaysSo) {
  returningPlayer(2, 0);
  openShop("Lives/LivesPanel", "LiveShop");
  tap("LiveShop/Panel/Image/Video");
  EXPECT_TRUE(adShown("RewardedVideo"));
  // kVideoFrames is 4 * 60 + 30 = 270, so the four-second video ends with 30 frames left for the
  // reward and its popup.
  frames(kVideoFrames);
  EXPECT_EQ(InitScript::Lifes, 5);
  EXPECT_FALSE(shown("LiveShop"));
  ASSERT_TRUE(shown("Reward"));
  EXPECT_EQ(rewardPicture(), rewardPictures()[1]);
  EXPECT_EQ(textOf("Reward/Panel/Text"), "Your lives are full again");
  tap("Reward/Panel/Ok");
  EXPECT_FALSE(shown("Reward"));
}

TEST_F(AdPanels, AZoneVideoOfGemsPaysWhenWatchedAndNothingWhenSkipped) {
  returningPlayer(5, 3);
  load("map");
  ASSERT_TRUE(zoneVideoReady());
  AdsEvents::THIS->ShowRewardedAds(RewardedAdsType::GetGems);
  frames(2);
  ASSERT_TRUE(adShown("RewardedVideo/Panel/Skip"));
  tapAd("RewardedVideo/Panel/Skip");
  frames(30);
  EXPECT_EQ(InitScript::Gems, 3);
  EXPECT_FALSE(shown("Reward"));
  EXPECT_TRUE(adShown("NotCompleteWatch"));
  tapAd("NotCompleteWatch/Panel/Ok");

  ASSERT_TRUE(zoneVideoReady());
  AdsEvents::THIS->ShowRewardedAds(RewardedAdsType::GetGems);
  frames(kVideoFrames);
  // The amount is rewardedGems from kAdSettings, so 3 becomes 28. The store is compared as well,
  // because the new balance has to be saved and not just held in memory.
  EXPECT_EQ(InitScript::Gems, 3 + 25);
  EXPECT_EQ(store.getInt("Gems"), 3 + 25);
  ASSERT_TRUE(shown("Reward"));
  EXPECT_EQ(rewardPicture(), rewardPictures()[0]);
  EXPECT_EQ(textOf("Reward/Panel/Text"), "+25 gems");
  back();
  EXPECT_FALSE(shown("Reward")) << "the back key closes it too";
}

TEST_F(AdPanels, TheGemShopOffersOneVideoAndSaysWhatItGives) {
  returningPlayer(5, 3);
  openShop("GemsBox/GemsPanel", "GemsShop");
  ASSERT_TRUE(networkVideoReady());
  // This offer depends on the network's video, not on the zone video that openShop waited for, and
  // it appears one frame after that video has loaded.
  frames(1);
  EXPECT_EQ(textOf("GemsShop/Panel/Text"), "Watch a short video to the end for 10 free gems");
  EXPECT_TRUE(shown("GemsShop/Panel/FreeGems"));
  // A null result means the scene has no such object; ui() does find inactive ones, so this asks
  // for more than a hidden button.
  EXPECT_FALSE(ui("GemsShop/Panel/Image")) << "no second video for the same gems";
}

class ShopsWithoutAds : public AdPanels, public ::testing::WithParamInterface<engine::AdsMode> {};

TEST_P(ShopsWithoutAds, OfferNoVideoAndStillClose) {
  // Replaces the working service from SetUp before the map loads, so the loads the map asks for
  // are already refused or failing.
  useAdsMode(GetParam());
  returningPlayer(2, 40);
  load("map");
  frames(120);
  // No video offer anywhere, not even one that would end in "no video".
  for (const char* offer : {"LiveShop/Panel/Image/Video", "GemsShop/Panel/FreeGems"}) {
    // Keeps the characters before the first slash: "LiveShop/Panel/Image/Video" gives "LiveShop".
    // The shop is then activated directly, because openShop would insist on a ready video.
    const std::string shop(offer, std::string_view(offer).find('/'));
    ui(shop)->setActive(true);
    frames(20);
    EXPECT_FALSE(shown(offer)) << offer;
    tap(shop + "/Panel/Close");
    EXPECT_FALSE(shown(shop));
  }
  EXPECT_EQ(textOf("GemsShop/Panel/Text"), "No video to watch right now. Come back later for free gems.");
  // Lives are still bought with gems.
  tap("TopBar/Wallet/Lives/LivesPanel");
  tap("LiveShop/Panel/Buy/Refill");
  EXPECT_EQ(InitScript::Lifes, 5);
}

INSTANTIATE_TEST_SUITE_P(OffAndFailing, ShopsWithoutAds,
                         ::testing::Values(engine::AdsMode::Off, engine::AdsMode::Fail));

TEST_F(AdPanels, TheStartScreenShowsOnePromotionCardTwoSecondsInThatOpensItsPageOrCloses) {
  load("menu");
  const char* cards[] = {"Promotion/PanelQuarry", "Promotion/PanelTessel", "Promotion/PanelPebble"};
  auto shownCards = [&] {
    int n = 0;
    // Which of the three cards comes up is not fixed, so the test counts those shown, then works
    // out the expected app from the name of the one it finds.
    for (const char* c : cards) n += shown(c) ? 1 : 0;
    return n;
  };
  EXPECT_EQ(shownCards(), 0) << "not before two seconds";
  frames(2 * 60 + 5);
  ASSERT_EQ(shownCards(), 1);
  const std::string card = shown(cards[0]) ? cards[0] : shown(cards[1]) ? cards[1] : cards[2];
  const std::string id = card.ends_with("Quarry")   ? "com.example.quarry"
                         : card.ends_with("Tessel") ? "com.example.tessel"
                                                    : "com.example.pebble";
  tap(card + "/Look");
  ASSERT_EQ(platform.urlOpener.requested.size(), 1u);
  EXPECT_EQ(platform.urlOpener.requested[0], "https://store.example/details?id=" + id);
  tap(card + "/Close");
  EXPECT_EQ(shownCards(), 0);
}

TEST_F(AdPanels, TheQuitConfirmationAndTheFailedLevelPromoteOurOtherApps) {
  load("map");
  back();
  ASSERT_TRUE(shown("ExitGame"));
  tap("ExitGame/Panel/MoreGames/Quarry");
  tap("ExitGame/Panel/MoreGames/Tessel");
  back();
  EXPECT_FALSE(shown("ExitGame"));
  load("game");
  untilPlaying();
  ui("MenuGameOver")->setActive(true);
  frames(3);
  // The panel's name does not tell which app it opens: this press is expected to ask for
  // com.example.pebble, the third address below. The whole list is compared, so order and extra
  // requests matter too.
  tap("MenuGameOver/Panel/RandomAds/PanelQuarry/Look");
  EXPECT_EQ(platform.urlOpener.requested,
            (std::vector<std::string>{"https://store.example/details?id=com.example.quarry",
                                      "https://store.example/details?id=com.example.tessel",
                                      "https://store.example/details?id=com.example.pebble"}));
  EXPECT_TRUE(shown("MenuGameOver/Panel/Retry")) << "the failed level's way on is still there";
}

TEST_F(AdPanels, TheBackKeySkipsAVideoAndClosesAnInterstitialOnlyOnceItMayBeClosed) {
  returningPlayer(5, 3);
  load("map");
  ASSERT_TRUE(zoneVideoReady());
  AdsEvents::THIS->ShowRewardedAds(RewardedAdsType::GetGems);
  frames(2);
  ASSERT_TRUE(adShown("RewardedVideo"));
  back();
  frames(5);
  EXPECT_FALSE(adShown("RewardedVideo"));
  EXPECT_EQ(InitScript::Gems, 3) << "skipped: nothing";
  ASSERT_TRUE(adShown("NotCompleteWatch"));
  back();
  EXPECT_FALSE(adShown("NotCompleteWatch"));
  // On the map an unclaimed back press opens ExitGame, so its absence shows that the notice used
  // up the press.
  EXPECT_FALSE(shown("ExitGame")) << "one press, one step";

  // The condition does the work here: ShowInterstitial is called again until it returns true, and
  // that call is the one that puts the advert up.
  ASSERT_TRUE(runUntil([] { return AdNetworkController::instance->ShowInterstitial(); }, 120));
  frames(2);
  ASSERT_TRUE(adShown("Interstitial"));
  back();
  EXPECT_TRUE(adShown("Interstitial")) << "not during its countdown";
  EXPECT_FALSE(shown("ExitGame")) << "nor does the key reach the map under it";
  frames(4 * 60);
  back();
  frames(5);
  EXPECT_FALSE(adShown("Interstitial"));
}

}  // namespace
