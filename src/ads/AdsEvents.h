#pragma once
// The zone-video service's rewarded videos and the ad rules tied to game-state changes.
// Sits on the "AdsEvents" object, which survives scene loads.

#include "ads/AdType.h"

#include "engine/component.h"

#include <string>
#include <string_view>

class AdsEvents : public engine::Component {
 public:
  static inline AdsEvents* THIS = nullptr;

  /// The zone last found ready.
  std::string rewardedVideoZone;
  /// What a finished rewarded zone video grants; set by whoever offers the video.
  RewardedAdsType currentReward = RewardedAdsType::GetGoOn;

  /// True when a rewarded zone video can be shown ("rewardedVideo", else "rewardedVideoZone").
  bool GetRewardedZoneVideoReady();
  /// Shows the rewarded zone video; a finished one grants `currentReward`, a skipped one nothing.
  void ShowRewardedAds();
  /// `ShowRewardedAds` for a reward kind (the buttons of the shops and of the continue offer).
  void ShowRewardedAds(RewardedAdsType reward);
  /// Runs the ad rules for a new game state.
  void CheckAdsEvents(GameState state);
  /// Shows a plain zone video ("video", else "defaultZone"), if one is ready; grants nothing.
  void ShowVideo();
  /// Grants `currentReward`.
  void CheckRewardedAds();

  /// Whether a video button should be offered at all: zone videos on and one ready.
  bool offerZoneVideo();

  /// The zones whose videos grant `currentReward`; the rules' zones grant nothing.
  static bool isRewardedZone(std::string_view zone);
  /// What a video of the zone promises the player, said on its screen; empty for one that grants
  /// nothing.
  std::string rewardPromise(std::string_view zone) const;

  void awake() override;
  void onDestroy() override;
};
