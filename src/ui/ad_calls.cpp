/*
 * Passes advert requests on to two singletons and answers false when the one needed does not
 * exist.
 */
#include "ui/ad_calls.h"

#include "ads/AdNetworkController.h"
#include "ads/AdsEvents.h"

namespace ui {

bool showInterstitial() {
  return AdNetworkController::instance && AdNetworkController::instance->ShowInterstitial();
}

bool rewardedVideoReady() {
  return AdsEvents::THIS && AdsEvents::THIS->offerZoneVideo();
}

bool showRewardedZoneVideo(RewardedAdsType reward) {
  // This also covers the null check for the call below.
  if (!rewardedVideoReady()) return false;
  AdsEvents::THIS->ShowRewardedAds(reward);
  return true;
}

bool showRewardBasedVideo() {
  if (!AdNetworkController::instance || !AdNetworkController::instance->rewardBasedVideoLoaded())
    return false;
  AdNetworkController::instance->ShowRewardBasedVideo();
  // True says only that the call was made; its outcome is not looked at.
  return true;
}

}  // namespace ui
