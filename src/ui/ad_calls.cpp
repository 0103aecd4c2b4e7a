#include "ui/ad_calls.h"

#include "engine/engine.h"
#include "engine/platform/platform_services.h"

namespace ui {

namespace {
engine::AdService* ads() {
  if (!engine::Engine::hasCurrent()) return nullptr;
  engine::PlatformServices* p = engine::current().platform();
  return p ? p->ads.get() : nullptr;
}
}  // namespace

bool showInterstitial() {
  engine::AdService* a = ads();
  return a && a->showInterstitial();
}

bool rewardedVideoReady(std::string_view zone) {
  engine::AdService* a = ads();
  return a && a->rewardedReady(zone);
}

bool showRewardedVideo(std::string_view zone, std::function<void(bool)> done) {
  engine::AdService* a = ads();
  return a && a->showRewarded(zone, std::move(done));
}

}  // namespace ui
