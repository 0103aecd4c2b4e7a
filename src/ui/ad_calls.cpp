/*
 * Wraps the ad services so that callers need no null checks: each show function tests its own
 * condition first and returns false when it fails.
 */
#include "ui/ad_calls.h"

#include "ads/AdNetworkController.h"
#include "ads/AdsEvents.h"
#include "ads/NewPlayerGrace.h"
#include "game/GamePlay.h"

namespace ui {

bool interstitialAllowed() {
  if (NewPlayerGrace::holdsInterstitials()) return false;
  // Never over the bonus shots of a won level: they are the player's reward.
  return !(GamePlay::Instance && GamePlay::Instance->winSequenceRunning());
}

bool showInterstitial() {
  // Evaluated left to right, so the network is not asked at all while interstitials are held back.
  return interstitialAllowed() && AdNetworkController::instance &&
         AdNetworkController::instance->ShowInterstitial();
}

bool rewardedVideoReady() {
  return AdsEvents::THIS && AdsEvents::THIS->offerZoneVideo();
}

bool showRewardedZoneVideo(RewardedAdsType reward) {
  if (!rewardedVideoReady()) return false;
  AdsEvents::THIS->ShowRewardedAds(reward);
  // True means the video was asked for, not that it was watched or the reward given.
  return true;
}

bool rewardBasedVideoReady() {
  return AdNetworkController::instance && AdNetworkController::instance->rewardBasedVideoLoaded();
}

bool showRewardBasedVideo() {
  if (!rewardBasedVideoReady()) return false;
  AdNetworkController::instance->ShowRewardBasedVideo();
  return true;
}

}  // namespace ui
