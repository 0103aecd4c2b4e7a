/*
 * Connects the game to the platform's ad service: start() installs one listener that routes the
 * service's events to the Handle methods, then asks for the first adverts. Interstitials and
 * rewarded videos go round a loop of load, show and closed, where the closed handler loads the
 * next one. A rewarded video's outcome passes between two handlers through rewardEarned_, so the
 * reward event has to come before the closed event. Without a platform or ad service the requests
 * and shows do nothing.
 */
#include "ads/AdNetworkController.h"

#include "ads/LevelEditorBase.h"
#include "ads/NewPlayerGrace.h"
#include "ads/WatchCompleteApp.h"
#include "ads/ad_rewards.h"
#include "sound/SoundBase.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"

using engine::AdKind;

namespace {
void say(const std::string& line) {
  engine::log::debug("ads", "{}", line);
}
}  // namespace

// Looked up again on each call rather than stored. Null when the engine has no platform or the
// platform has no ad service, so callers test the result before using it.
engine::AdNetwork* AdNetworkController::network() const {
  engine::PlatformServices* p = engine().platform();
  return p ? p->adNetwork.get() : nullptr;
}

// Takes the ad-unit identifiers from LevelEditorBase, which ensureAdsObject loads before it adds
// this component; if there is none, the strings stay empty.
void AdNetworkController::awake() {
  instance = this;
  if (LevelEditorBase* b = LevelEditorBase::THIS) {
    androidInterstitial = b->androidInterstitial;
    androidBanner = b->androidBanner;
    androidRewarded = b->androidRewarded;
  }
}

void AdNetworkController::onDestroy() {
  // Clears the pointer only if it still refers to this object, so a newer controller that has
  // taken over stays registered.
  if (instance == this) instance = nullptr;
  // An empty listener replaces the one whose callbacks lead to this component.
  if (engine::AdNetwork* n = network()) n->setListener({});
}

void AdNetworkController::start() {
  engine::AdNetwork* n = network();
  if (!n) return;
  // The service keeps these callbacks and may outlive the component, so they hold a checked
  // reference instead of a raw `this` and return early once it is gone.
  engine::Ref<AdNetworkController> self(this);
  engine::AdListener l;
  l.loaded = [self](AdKind k) {
    if (!self) return;
    if (k == AdKind::Banner) self->HandleAdLoaded();
    if (k == AdKind::Interstitial) self->HandleInterstitialLoaded();
    if (k == AdKind::Rewarded) self->HandleRewardBasedVideoLoaded();
  };
  l.failedToLoad = [self](AdKind k, const std::string& m) {
    if (!self) return;
    if (k == AdKind::Banner) self->HandleAdFailedToLoad(m);
    if (k == AdKind::Interstitial) self->HandleInterstitialFailedToLoad(m);
    if (k == AdKind::Rewarded) self->HandleRewardBasedVideoFailedToLoad(m);
  };
  l.opened = [self](AdKind k) {
    if (!self) return;
    if (k == AdKind::Banner) say("HandleAdOpened event received");
    if (k == AdKind::Interstitial) self->HandleInterstitialOpened();
    if (k == AdKind::Rewarded) self->HandleRewardBasedVideoOpened();
  };
  // The kind is ignored here and in `rewarded`: both events go straight to the rewarded-video
  // handlers.
  l.started = [self](AdKind) {
    if (self) self->HandleRewardBasedVideoStarted();
  };
  l.closed = [self](AdKind k) {
    if (!self) return;
    if (k == AdKind::Banner) say("HandleAdClosed event received");
    if (k == AdKind::Interstitial) self->HandleInterstitialClosed();
    if (k == AdKind::Rewarded) self->HandleRewardBasedVideoClosed();
  };
  l.rewarded = [self](AdKind, int amount, const std::string& type) {
    if (self) self->HandleRewardBasedVideoRewarded(amount, type);
  };
  l.leftApplication = [](AdKind k) {
    if (k == AdKind::Banner) say("HandleAdLeftApplication event received");
    if (k == AdKind::Interstitial) say("HandleInterstitialLeftApplication event received");
    if (k == AdKind::Rewarded) say("HandleRewardBasedVideoLeftApplication event received");
  };
  // Installed before the first requests, so that an event fired during load() already finds its
  // handler.
  n->setListener(std::move(l));
  // An SDK shows a banner as soon as it has loaded: during a new player's first start none is asked for.
  if (!NewPlayerGrace::holdsBannerAndPromotion()) RequestBanner();
  RequestInterstitial();
  RequestRewardBasedVideo();
}

void AdNetworkController::RequestBanner() {
  // Set when the banner is asked for, not when it arrives; ShowBanner and HideBanner read it to
  // tell whether there was any request.
  bannerView = true;
  if (auto* n = network()) n->load(AdKind::Banner);
}
void AdNetworkController::RequestInterstitial() {
  if (auto* n = network()) n->load(AdKind::Interstitial);
}
void AdNetworkController::RequestRewardBasedVideo() {
  if (auto* n = network()) n->load(AdKind::Rewarded);
}

// If no banner was asked for yet, as when start() held it back, this only requests one; a later
// call reaches show().
void AdNetworkController::ShowBanner() {
  engine::AdNetwork* n = network();
  if (!n || NewPlayerGrace::holdsBannerAndPromotion()) return;
  if (!bannerView) return RequestBanner();
  n->show(AdKind::Banner);
}

void AdNetworkController::HideBanner() {
  if (auto* n = network(); n && bannerView) n->hideBanner();
}

// The conditions run in order, so show() is tried only on a loaded interstitial, and its own
// result decides what the caller is told.
bool AdNetworkController::ShowInterstitial() {
  engine::AdNetwork* n = network();
  return n && n->isLoaded(AdKind::Interstitial) && n->show(AdKind::Interstitial);
}

bool AdNetworkController::interstitialLoaded() const {
  engine::AdNetwork* n = network();
  return n && n->isLoaded(AdKind::Interstitial);
}

bool AdNetworkController::rewardBasedVideoLoaded() const {
  engine::AdNetwork* n = network();
  return n && n->isLoaded(AdKind::Rewarded);
}

// A video that is loaded but that show() refuses ends in the same log line as one not loaded; the
// caller gets no result and can ask rewardBasedVideoLoaded() first.
void AdNetworkController::ShowRewardBasedVideo() {
  engine::AdNetwork* n = network();
  if (n && n->isLoaded(AdKind::Rewarded) && n->show(AdKind::Rewarded)) return;
  say("Reward based video ad is not ready yet");
}

void AdNetworkController::HandleAdLoaded() {
  say("HandleAdLoaded event received.");
}
void AdNetworkController::HandleAdFailedToLoad(const std::string& message) {
  say("HandleFailedToReceiveAd event received with message: " + message);
}
void AdNetworkController::HandleInterstitialLoaded() {
  say("HandleInterstitialLoaded event received.");
}
void AdNetworkController::HandleInterstitialFailedToLoad(const std::string& message) {
  say("HandleInterstitialFailedToLoad event received with message: " + message);
}
void AdNetworkController::HandleInterstitialOpened() {
  say("HandleInterstitialOpened event received");
}
void AdNetworkController::HandleInterstitialClosed() {
  say("HandleInterstitialClosed event received");
  // The interstitial just closed is used up, so the next is requested now to give it time to load
  // before the next show.
  RequestInterstitial();
}
void AdNetworkController::HandleRewardBasedVideoLoaded() {
  say("HandleRewardBasedVideoLoaded event received");
}
void AdNetworkController::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  say("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}
void AdNetworkController::HandleRewardBasedVideoOpened() {
  say("HandleRewardBasedVideoOpened event received");
}
void AdNetworkController::HandleRewardBasedVideoStarted() {
  say("HandleRewardBasedVideoStarted event received");
}

void AdNetworkController::HandleRewardBasedVideoClosed() {
  RequestRewardBasedVideo();
  say("HandleRewardBasedVideoClosed event received");
  // Told only to a player who left early: after a reward it would contradict the gems just given.
  if (!rewardEarned_ && WatchCompleteApp::instance) WatchCompleteApp::instance->ShowNotCompleteWatch();
  // Reset after the check, so a reward from this video can't silence the message for a later one
  // that is left early.
  rewardEarned_ = false;
}

// The reported amount and type are only logged: a report of 1 still gives kRewardGems, which is
// 10. The flag set here is what HandleRewardBasedVideoClosed reads to hold back its "no reward"
// popup.
void AdNetworkController::HandleRewardBasedVideoRewarded(int amount, const std::string& type) {
  say("HandleRewardBasedVideoRewarded event received for " + std::to_string(amount) + " " + type);
  rewardEarned_ = true;
  ads::grantGems(kRewardGems);
  SoundBase::play(&SoundBase::coins);
  ads::closeMenu("GemsShop");
}
