/*
 * Declines every advert request: each method returns false, logs only its first call, and never
 * runs the reward callback it is given.
 */
#include "engine/platform/ad_service.h"
#include "engine/platform/log.h"

namespace engine {

bool NoAdService::showInterstitial() {
  if (!interstitialLogged_) log::info("ads", "no ad ready: no interstitial shown");
  interstitialLogged_ = true;
  return false;
}

bool NoAdService::showRewarded(std::string_view zone, std::function<void(bool)>) {
  if (!rewardedLogged_) log::info("ads", "no ad ready: no rewarded video for '{}'", zone);
  rewardedLogged_ = true;
  return false;
}

}  // namespace engine
