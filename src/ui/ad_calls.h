#pragma once
// The adverts the menus ask for, through the game's ad controller and zone-video service; with no
// advert ready nothing shows and the flow goes on.

#include "ads/AdType.h"

namespace ui {

/// Whether an interstitial may be shown now: not during a new player's grace, not over the bonus
/// shots of a won level.
bool interstitialAllowed();
/// The ad network's interstitial, when allowed; false when none was shown.
bool showInterstitial();
/// Whether a rewarded zone-video button should be offered now (zone videos on and one ready).
bool rewardedVideoReady();
/// A rewarded zone video that grants `reward` when watched to the end; false when none is ready.
bool showRewardedZoneVideo(RewardedAdsType reward);
/// Whether the ad network's rewarded video has loaded.
bool rewardBasedVideoReady();
/// The ad network's rewarded video (10 gems when watched); false when none has loaded.
bool showRewardBasedVideo();

}  // namespace ui
