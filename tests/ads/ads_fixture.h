#pragma once
// The program's scenes, headless, with the desktop ad service driven for real through its panels,
// the profile on a real store, a recording URL opener and a scripted network.

#include "ads/AdNetworkController.h"
#include "ads/AdsEvents.h"
#include "ads/LevelEditorBase.h"
#include "ads/ad_rewards.h"
#include "game/LevelCounter.h"
#include "platform/log_capture.h"
#include "support/menus_scene.h"

#include "engine/platform/desktop_ad_network.h"
#include "engine/ui/ui_layout.h"

#include <memory>
#include <string>

inline constexpr const char* kAdSettings = R"(enableZoneVideoAds = 1
rewardedGems = 25
storeDetailsUrl = https://store.example/details?id=
moreGamesUrl = https://store.example/developer?id=hexpop
promotedAppC = com.example.pebble
pingAddress = 203.0.113.5:443
)";

class AdsScene : public Menus {
 protected:
  static constexpr int kVideoFrames = 4 * 60 + 30;  // the desktop video plays 4 s

  void SetUp() override {
    settings(kAdSettings);
    Menus::SetUp();
    useAdsMode(engine::AdsMode::On);
  }

  static LevelEditorBase& settings(const std::string& text) {
    return LevelEditorBase::install(LevelEditorBase::parse(text));
  }
  /// Every later load of the ad service fails (--ads fail) or is refused (off).
  void useAdsMode(engine::AdsMode mode, engine::DesktopAdNetwork::Timing timing = {}) {
    platform.services.adNetwork = std::make_unique<engine::DesktopAdNetwork>(mode, timing);
  }
  engine::AdNetwork& network() { return *platform.services.adNetwork; }
  const engine::AdShowing& showing() { return network().showing(); }
  bool zoneVideoReady() {
    return runUntil([] { return AdsEvents::THIS && AdsEvents::THIS->offerZoneVideo(); }, 120);
  }
  bool networkVideoReady() {
    return runUntil(
        [] {
          return AdNetworkController::instance && AdNetworkController::instance->rewardBasedVideoLoaded();
        },
        120);
  }

  /// The ad screen's objects, by path below "AdsEvents/AdsCanvas".
  bool adShown(const std::string& path) {
    engine::GameObject* o = e->find("AdsEvents");
    o = o ? o->findChild("AdsCanvas/" + path) : nullptr;
    return o && o->activeInHierarchy();
  }
  void tapAd(const std::string& path) {
    engine::GameObject* root = e->find("AdsEvents");
    engine::GameObject* o = root ? root->findChild("AdsCanvas/" + path) : nullptr;
    ASSERT_TRUE(o && o->activeInHierarchy()) << path << " is not shown";
    auto frame = engine::uiFrame(*o);
    ASSERT_TRUE(frame) << path;
    testPointer::pressAndRelease(*e, frame->screenRect().center(), 2);
  }
};
