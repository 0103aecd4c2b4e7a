/*
 * Plays zone videos in two ways. Rewarded ones start from ShowRewardedAds(), which remembers the
 * reward in currentReward; only a video watched to the end reaches CheckRewardedAds(), which
 * grants it. Plain ones start from CheckAdsEvents(), called through the game-state hook, which
 * matches the state and the count of levels against the rules and grants nothing.
 */
#include "ads/AdsEvents.h"

#include "ads/LevelEditorBase.h"
#include "ads/RewardIcon.h"
#include "ads/RewardMenu.h"
#include "ads/WatchCompleteApp.h"
#include "ads/ad_rewards.h"
#include "game/GamePlay.h"
#include "game/LevelCounter.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/language/translation.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"

#include <fmt/format.h>

namespace {

engine::AdNetwork* zones() {
  if (!engine::Engine::hasCurrent()) return nullptr;
  engine::PlatformServices* p = engine::current().platform();
  return p ? p->adNetwork.get() : nullptr;
}

}  // namespace

void AdsEvents::awake() {
  gameObject().dontDestroyOnLoad();
  THIS = this;
}

void AdsEvents::onDestroy() {
  if (THIS == this) THIS = nullptr;
}

namespace {
constexpr const char* kRewardedZones[] = {"rewardedVideo", "rewardedVideoZone"};
}  // namespace

// Also selects the zone: rewardedVideoZone is left on the first ready one, with kRewardedZones[0]
// preferred, and ShowRewardedAds() plays whatever was left there. If neither is ready it holds the
// second name.
bool AdsEvents::GetRewardedZoneVideoReady() {
  engine::AdNetwork* n = zones();
  rewardedVideoZone = kRewardedZones[0];
  if (n && n->isZoneReady(rewardedVideoZone)) return true;
  rewardedVideoZone = kRewardedZones[1];
  return n && n->isZoneReady(rewardedVideoZone);
}

bool AdsEvents::isRewardedZone(std::string_view zone) {
  return zone == kRewardedZones[0] || zone == kRewardedZones[1];
}

// An empty result means that the zone gives no reward, and AdScreen picks its wording by that. The
// amounts come from the same sources the rewards use, so promise and grant agree.
std::string AdsEvents::rewardPromise(std::string_view zone) const {
  if (!isRewardedZone(zone)) return {};
  switch (currentReward) {
    case RewardedAdsType::GetLifes:
      return tr("Watch to the end: full lives");
    case RewardedAdsType::GetGems: {
      const int gems = LevelEditorBase::THIS ? LevelEditorBase::THIS->rewardedGems : 0;
      return trnf("Watch to the end: +{} gem", "Watch to the end: +{} gems", gems, engine::number(gems));
    }
    case RewardedAdsType::GetGoOn:
      return trnf("Watch to the end: +{} move", "Watch to the end: +{} moves", RewardMenu::kContinueMoves,
                  engine::number(RewardMenu::kContinueMoves));
  }
  return {};
}

bool AdsEvents::offerZoneVideo() {
  return LevelEditorBase::THIS && LevelEditorBase::THIS->enableZoneVideoAds && GetRewardedZoneVideoReady();
}

void AdsEvents::ShowRewardedAds(RewardedAdsType reward) {
  currentReward = reward;
  ShowRewardedAds();
}

void AdsEvents::ShowRewardedAds() {
  if (!GetRewardedZoneVideoReady()) return;
  engine::Ref<AdsEvents> self(this);
  // zones() needs no null test here, since the readiness check above succeeds only with a service.
  // The callback runs later, hence the checked reference to this component.
  zones()->showZone(rewardedVideoZone, [self](engine::ZoneVideoResult result) {
    if (!self) return;
    if (result == engine::ZoneVideoResult::Finished) return self->CheckRewardedAds();
    engine::log::debug("ads", "rewarded zone video not watched to the end: no reward");
    if (WatchCompleteApp::instance) WatchCompleteApp::instance->ShowNotCompleteWatch();
  });
}

// Reads currentReward when the video finishes, not when it started, so it must not change in
// between.
void AdsEvents::CheckRewardedAds() {
  engine::Engine& e = engine();
  RewardIcon* icon = nullptr;
  if (e.sceneName() == "map")
    if (engine::GameObject* reward = ads::underCanvas("Reward")) icon = reward->getComponent<RewardIcon>();
  auto showIcon = [icon](int sprite) {
    if (!icon) return;
    icon->SetIconSprite(sprite);
    icon->gameObject().setActive(true);
  };
  // Outside the map there is no reward icon; the reward is still given.
  switch (currentReward) {
    case RewardedAdsType::GetLifes:
      showIcon(1);
      ads::grantLifes();
      ads::closeMenu("LiveShop");
      break;
    case RewardedAdsType::GetGems:
      showIcon(0);
      ads::grantGems(LevelEditorBase::THIS ? LevelEditorBase::THIS->rewardedGems : 0);
      ads::closeMenu("GemsShop");
      break;
    case RewardedAdsType::GetGoOn:
      ads::goOnFailed();
      break;
  }
}

void AdsEvents::CheckAdsEvents(GameState state) {
  if (!LevelEditorBase::THIS) return;
  const int counted = LevelCounter::levelsCounted;
  for (const AdEvents& rule : LevelEditorBase::THIS->adsEvents) {
    // With everyLevel 3 the rule fires at counts 3, 6 and 9. A count of 0 is excluded because 0 is
    // a multiple of everything, and everyLevel is tested before the remainder is taken, which
    // avoids dividing by zero.
    if (rule.gameEvent != state || counted < 1 || rule.everyLevel < 1 || counted % rule.everyLevel != 0)
      continue;
    if (rule.adType == AdType::ZoneVideo) ShowVideo();
  }
}

void AdsEvents::ShowVideo() {
  const GameState state = GamePlay::state();
  engine::log::debug("ads", "zone video for the game state {}", gameStateName(state));
  engine::AdNetwork* n = zones();
  if (!n) return;
  // Plays the first ready zone of the two and stops; if neither is ready, play goes on without an
  // advert. The null callback means nothing here reacts to how the video ends.
  for (const char* zone : {"video", "defaultZone"})
    if (n->isZoneReady(zone)) {
      n->showZone(zone, nullptr);
      return;
    }
}
