/*
 * Tries once a frame to open whatever `what` names and disables itself on the first success, so a
 * request made before an advert has loaded simply waits.
 */
#include "ads/AdPreview.h"

#include "ads/AdNetworkController.h"
#include "ads/AdScreen.h"
#include "ads/AdsEvents.h"
#include "ads/Rate_DontDestroy.h"
#include "ads/ad_rewards.h"

#include "engine/engine.h"
#include "engine/game_object.h"

void AdPreview::update() {
  auto* ads = AdNetworkController::instance;
  bool shown = false;
  if (what == "rateus") {
    // A popup already under the canvas is reused; otherwise Rate_DontDestroy loads one.
    if (engine::GameObject* popup = ads::underCanvas("RateUs")) {
      popup->setActive(true);
      shown = true;
    } else {
      shown = gameObject().addComponent<Rate_DontDestroy>().LoadDD() != nullptr;
    }
  } else if (ads && what == "interstitial") {
    shown = ads->ShowInterstitial();
  } else if (ads && what == "video" && ads->rewardBasedVideoLoaded()) {
    // This call returns nothing, so readiness is tested beforehand and taken as success.
    ads->ShowRewardBasedVideo();
    shown = true;
  } else if (what == "advert" && AdsEvents::THIS) {
    // The plain zone video an ad rule plays, once the zones have loaded.
    shown = AdsEvents::THIS->GetRewardedZoneVideoReady();
    if (shown) AdsEvents::THIS->ShowVideo();
  }
  if (shown) setEnabled(false);
}

void startAdPreview(engine::Engine& e, const std::string& what) {
  if (what.empty()) return;
  ensureAdsObject(e).addComponent<AdPreview>().what = what;
}
