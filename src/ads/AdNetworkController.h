#pragma once
// The ad network's banner, interstitial and rewarded video: requests, shows and the handler of
// every event the service fires. Sits on the "AdsEvents" object, which survives scene loads.

#include "engine/component.h"
#include "engine/platform/ad_network.h"

#include <string>

class AdNetworkController : public engine::Component {
 public:
  static inline AdNetworkController* instance = nullptr;
  /// Gems a finished rewarded video of the ad network gives, whatever the service reports.
  static constexpr int kRewardGems = 10;

  /// Ad-unit identifiers (settings, from LevelEditorBase).
  std::string androidInterstitial, androidBanner, androidRewarded;
  bool bannerView = false;  // a banner has been requested

  void RequestBanner();
  void RequestInterstitial();
  void RequestRewardBasedVideo();
  void ShowBanner();
  void HideBanner();
  /// Shows the interstitial if it has loaded; true when it was shown.
  bool ShowInterstitial();
  void ShowRewardBasedVideo();
  bool rewardBasedVideoLoaded() const;
  bool interstitialLoaded() const;

  void HandleAdLoaded();
  void HandleAdFailedToLoad(const std::string& message);
  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad(const std::string& message);
  void HandleInterstitialOpened();
  void HandleInterstitialClosed();
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoRewarded(int amount, const std::string& type);

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  engine::AdNetwork* network() const;
  bool rewardEarned_ = false;
};
