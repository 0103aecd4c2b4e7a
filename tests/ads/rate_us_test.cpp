// The rating popup opens the store addresses of the settings file, through the URL opener only.

#include "ads/RateUsOpen.h"
#include "ads/Rate_DontDestroy.h"
#include "ads/promotion.h"
#include "ads_fixture.h"

#include <array>

// Presses the rating popup's buttons in the map and reads the addresses the recording opener was
// asked for, then checks the promotion components on a bare engine. The popup tests depend on the
// installed settings, because an address is storeDetailsUrl with an app id appended. The promotion
// tests need no scene: they wire plain objects into the components and step frames by hand to pin
// down when a panel appears.
class RateUs : public AdsScene {
 protected:
  void openRateUs() {
    load("map");
    ui("RateUs")->setActive(true);
    frames(20);
  }
};

TEST_F(RateUs, OpensTheGamesOwnStorePageAndTheOtherApp) {
  // Rate appends this id to storeDetailsUrl, while More uses promotedAppC from the fixture's
  // settings.
  platform.services.applicationId = "com.hexpop.game";
  openRateUs();
  tap("RateUs/Panel/Rate");
  tap("RateUs/Panel/More");
  EXPECT_EQ(platform.urlOpener.requested,
            (std::vector<std::string>{"https://store.example/details?id=com.hexpop.game",
                                      "https://store.example/details?id=com.example.pebble"}));
  EXPECT_TRUE(shown("RateUs")) << "rating does not close the popup by itself";
  tap("RateUs/Panel/Later");
  EXPECT_FALSE(shown("RateUs"));
}

TEST_F(RateUs, AStoreAddressThatIsNotHttpsIsNotOpened) {
  settings("storeDetailsUrl = file:///etc/passwd?id=\n");
  openRateUs();
  tap("RateUs/Panel/Rate");
  // The recorder keeps even an address that would be refused, so the request is counted here and
  // judged by isOpenableUrl next.
  ASSERT_EQ(platform.urlOpener.requested.size(), 1u);
  EXPECT_FALSE(engine::isOpenableUrl(platform.urlOpener.requested[0])) << "the opener refuses it";
  tap("RateUs/Panel/Close");
  EXPECT_FALSE(shown("RateUs"));
}

TEST_F(RateUs, AKeptCopySurvivesASceneChange) {
  load("map");
  auto& keeper = e->createObject("Keeper").addComponent<Rate_DontDestroy>();
  ASSERT_NE(keeper.LoadDD(), nullptr);
  load("menu");
  // Found under its new name after the map has been replaced by the menu, which shows that it
  // outlived its scene.
  engine::GameObject* kept = e->find("RateUsKept");
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->findChild("RateUs")->activeInHierarchy());
}

TEST(Promotion, OnePanelOfThreeTwoSecondsAfterTheCallAboutEvenly) {
  engine::Engine e(5);
  engine::LogCapture log;
  auto& promo = e.createObject("Promo").addComponent<NewAdsCustom>();
  std::array<engine::GameObject*, 3> panels{&e.createObject("A"), &e.createObject("B"), &e.createObject("C")};
  promo.panelQuarry = panels[0];
  promo.panelTessel = panels[1];
  promo.panelPebble = panels[2];
  e.frame(1 / 60.f);
  for (auto* p : panels) EXPECT_FALSE(p->activeSelf());
  std::array<int, 3> revealed{};
  for (int call = 0; call < 300; ++call) {
    // Hides the panel of the previous call, or it would be counted again in this one.
    for (auto* p : panels) p->setActive(false);
    promo.StartCustomAds();
    // 119 frames are 1.98 seconds, just short of the delay; the two frames after the check bring
    // it to 2.02, clear of rounding.
    for (int f = 0; f < 119; ++f) e.frame(1 / 60.f);
    for (auto* p : panels) ASSERT_FALSE(p->activeSelf()) << "shown before its two seconds";
    e.frame(1 / 60.f);
    e.frame(1 / 60.f);
    int on = 0;
    for (int i = 0; i < 3; ++i)
      if (panels[i]->activeSelf()) ++on, ++revealed[i];
    ASSERT_EQ(on, 1);
  }
  // 300 calls over three panels make 100 each on average, so 70 to 130 is accepted.
  for (int n : revealed) EXPECT_NEAR(n, 100, 30);
}

TEST(Promotion, TheFixedPanelShowsFromTheNextFrameAndButtonsFromTheFirst) {
  engine::Engine e;
  engine::GameObject& panel = e.createObject("Panel");
  auto& fixed = e.createObject("Fixed").addComponent<randomAds>();
  fixed.panelQuarry = &panel;
  engine::GameObject& holder = e.createObject("Buttons");
  // Kept inactive until both buttons are assigned, so the component does not start with empty
  // fields.
  holder.setActive(false);
  auto& buttons = holder.addComponent<ButtonAds>();
  buttons.quarrybtn = &e.createObject("Quarry");
  buttons.Tesselbtn = &e.createObject("Tessel");
  holder.setActive(true);
  e.frame(1 / 60.f);
  e.frame(1 / 60.f);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_TRUE(buttons.quarrybtn->activeSelf());
  EXPECT_TRUE(buttons.Tesselbtn->activeSelf());
}
