#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Full-screen and rewarded adverts. The game asks; the service shows what it has and says so.
/// Every flow must go on when nothing is shown.
class AdService {
 public:
  virtual ~AdService() = default;
  /// Shows an interstitial if one is loaded; false when nothing was shown.
  virtual bool showInterstitial() = 0;
  /// True when a rewarded video of that placement can be shown now.
  virtual bool rewardedReady(std::string_view zone) const = 0;
  /// Shows a rewarded video; `done(true)` once it was watched to the end, `done(false)` when it was
  /// skipped or failed. Returns false, without calling `done`, when none is ready.
  virtual bool showRewarded(std::string_view zone, std::function<void(bool watched)> done) = 0;
};

/// No advert is ever ready (a desktop build without an ad network); each refusal is logged once.
class NoAdService final : public AdService {
 public:
  bool showInterstitial() override;
  bool rewardedReady(std::string_view) const override { return false; }
  bool showRewarded(std::string_view zone, std::function<void(bool)>) override;

 private:
  bool interstitialLogged_ = false;
  bool rewardedLogged_ = false;
};

}  // namespace engine
