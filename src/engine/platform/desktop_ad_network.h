#pragma once

#include "engine/platform/ad_network.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// Adverts without an advertising SDK: loads answer after `loadDelay` seconds of game time (or fail,
/// or are never offered, by the mode), and a shown advert runs on the game's screen: an
/// interstitial with a countdown before it can be closed, a rewarded or zone video that plays for
/// `videoLength` seconds and may be skipped (no reward). A finished video fires `rewarded` and
/// closes by itself. Every zone has a video once the service has loaded; after a zone video ends
/// the next one of that zone loads, while the other zones stay ready.
class DesktopAdNetwork final : public AdNetwork {
 public:
  struct Timing {
    float loadDelay = 0.6f;
    float interstitialCountdown = 3.0f;
    float videoLength = 4.0f;
  };

  explicit DesktopAdNetwork(AdsMode mode = AdsMode::On);
  DesktopAdNetwork(AdsMode mode, Timing timing);

  AdsMode mode() const { return mode_; }

  void setListener(AdListener listener) override { listener_ = std::move(listener); }
  void load(AdKind kind) override;
  bool isLoaded(AdKind kind) const override;
  bool show(AdKind kind) override;
  void hideBanner() override;
  bool bannerVisible() const override { return bannerVisible_; }

  bool isZoneReady(std::string_view zone) const override;
  bool showZone(std::string_view zone, std::function<void(ZoneVideoResult)> done) override;

  void update(float dt) override;
  const AdShowing& showing() const override { return showing_; }
  void closeShowing() override;

 private:
  enum class Load { None, Loading, Loaded, Failed };
  struct Slot {
    Load state = Load::None;
    float wait = 0;
  };
  Slot& slot(AdKind kind) { return slots_[static_cast<int>(kind)]; }
  const Slot& slot(AdKind kind) const { return slots_[static_cast<int>(kind)]; }
  void open(AdShowing::What what, std::string zone, float length);
  void end(bool finished);
  void emit(std::function<void()> event) { events_.push_back(std::move(event)); }

  AdsMode mode_;
  Timing timing_;
  AdListener listener_;
  std::array<Slot, 3> slots_{};
  // Every zone is loaded with the service; a zone whose video was shown loads its next one alone.
  Slot zonesAtStart_;
  std::map<std::string, Slot, std::less<>> zoneReloads_;
  bool bannerVisible_ = false;
  AdShowing showing_;
  std::function<void(ZoneVideoResult)> zoneDone_;
  std::vector<std::function<void()>> events_;
};

}  // namespace engine
