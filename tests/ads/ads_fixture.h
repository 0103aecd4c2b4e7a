#pragma once
// A headless game scene with the platform's test services: the desktop ad service (driven for real
// through its panels), a recording URL opener and a scripted network.

#include "ads/AdNetworkController.h"
#include "ads/AdsEvents.h"
#include "ads/LevelEditorBase.h"
#include "ads/ad_rewards.h"
#include "platform/log_capture.h"
#include "support/played_scene.h"

#include "engine/platform/platform_services.h"
#include "engine/store/settings_store.h"
#include "engine/ui/ui_layout.h"

#include <memory>
#include <string>

inline constexpr const char* kAdSettings = R"(enableZoneVideoAds = 1
rewardedGems = 25
storeDetailsUrl = https://store.example/details?id=
promotedAppC = com.example.pebble
pingAddress = 203.0.113.5:443
)";

class AdsScene : public PlayedScene {
 protected:
  engine::TestServices services = engine::makeTestServices();
  engine::SettingsStore store;

  void SetUp() override {
    PlayedScene::SetUp();
    e.setPlatform(&services.services);
    e.setStore(&store);
    settings(kAdSettings);
    LevelCounter::levelsCounted = 0;
  }
  void TearDown() override {
    e.setPlatform(nullptr);  // the services go before the engine that holds the ads object
    ads::Rewards::goOnFailed = nullptr;
    PlayedScene::TearDown();
  }

  static LevelEditorBase& settings(const std::string& text) {
    return LevelEditorBase::install(LevelEditorBase::parse(text));
  }
  /// Makes every later load of the ad service fail (--ads fail) or never offer anything (off).
  void useAdsMode(engine::AdsMode mode) {
    services.services.adNetwork = std::make_unique<engine::DesktopAdNetwork>(mode);
  }
  engine::AdNetwork& network() { return *services.services.adNetwork; }
  const engine::AdShowing& showing() { return network().showing(); }

  /// Taps the middle of a shown interface object, as a finger would.
  void tap(const std::string& path) {
    engine::GameObject* o = e.find(path);
    ASSERT_TRUE(o && o->activeInHierarchy()) << path << " is not shown";
    auto frame = engine::uiFrame(*o);
    ASSERT_TRUE(frame) << path;
    engine::Vec2 at = frame->screenRect().center();
    e.input().pointerMoved(at);
    e.input().buttonPressed(0, at);
    frames(1);
    e.input().buttonReleased(0, at);
    frames(2);
  }
  bool shown(const std::string& path) {
    engine::GameObject* o = e.find(path);
    return o && o->activeInHierarchy();
  }
  int gems() const { return store.getInt("Gems", 0); }
};
