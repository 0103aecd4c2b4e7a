#include "engine/platform/desktop_ad_network.h"

namespace engine {

namespace {
// What the desktop service says when a load fails, as an SDK names a failure.
constexpr const char* kNoFill = "No fill: every load fails (--ads fail)";
constexpr const char* kAdsOff = "Ads are switched off (--ads off)";
// A rewarded video of the ad network reports one unit of this; the game decides what it is worth.
constexpr const char* kRewardType = "reward";
}  // namespace

DesktopAdNetwork::DesktopAdNetwork(AdsMode mode) : DesktopAdNetwork(mode, Timing{}) {}

DesktopAdNetwork::DesktopAdNetwork(AdsMode mode, Timing timing) : mode_(mode), timing_(timing) {
  zonesAtStart_ = {mode_ == AdsMode::On ? Load::Loading : Load::Failed, timing_.loadDelay};
}

void DesktopAdNetwork::load(AdKind kind) {
  Slot& s = slot(kind);
  // A repeated request neither restarts the wait nor causes a second answer.
  if (s.state == Load::Loading) return;
  if (mode_ == AdsMode::Off) {
    s.state = Load::Failed;
    // The listener is looked up when the event is delivered, so one set after this call still gets
    // it.
    emit([this, kind] {
      if (listener_.failedToLoad) listener_.failedToLoad(kind, kAdsOff);
    });
    return;
  }
  s = {Load::Loading, timing_.loadDelay};
}

bool DesktopAdNetwork::isLoaded(AdKind kind) const {
  return slot(kind).state == Load::Loaded;
}

bool DesktopAdNetwork::show(AdKind kind) {
  Slot& s = slot(kind);
  if (s.state != Load::Loaded) return false;
  // A banner keeps its Loaded state, so it can be shown again after hideBanner, and it may appear
  // while a full-screen advert runs.
  if (kind == AdKind::Banner) {
    bannerVisible_ = true;
    return true;
  }
  // Refusing before the slot is cleared keeps the loaded advert for a later call.
  if (showing_.fullScreen()) return false;
  s.state = Load::None;  // an interstitial or a video is shown once; the game loads the next
  if (kind == AdKind::Interstitial) {
    open(AdShowing::What::Interstitial, {}, timing_.interstitialCountdown);
  } else {
    open(AdShowing::What::RewardedVideo, {}, timing_.videoLength);
    emit([this] {
      if (listener_.started) listener_.started(AdKind::Rewarded);
    });
  }
  emit([this, kind] {
    if (listener_.opened) listener_.opened(kind);
  });
  return true;
}

void DesktopAdNetwork::hideBanner() {
  bannerVisible_ = false;
}

bool DesktopAdNetwork::isZoneReady(std::string_view zone) const {
  if (zone.empty()) return false;
  auto reload = zoneReloads_.find(zone);
  return (reload == zoneReloads_.end() ? zonesAtStart_ : reload->second).state == Load::Loaded;
}

bool DesktopAdNetwork::showZone(std::string_view zone, std::function<void(ZoneVideoResult)> done) {
  // One advert on screen at a time; the other zones stay ready meanwhile.
  if (!isZoneReady(zone) || showing_.fullScreen()) return false;
  zoneReloads_[std::string(zone)] = {Load::None, 0};  // its next loads once this one has ended
  zoneDone_ = std::move(done);
  open(AdShowing::What::ZoneVideo, std::string(zone), timing_.videoLength);
  return true;
}

void DesktopAdNetwork::open(AdShowing::What what, std::string zone, float length) {
  showing_ = {what, std::move(zone), 0, length, false};
}

void DesktopAdNetwork::update(float dt) {
  for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
    Slot& s = slots_[i];
    if (s.state != Load::Loading || (s.wait -= dt) > 0) continue;
    const auto kind = static_cast<AdKind>(i);
    if (mode_ == AdsMode::On) {
      s.state = Load::Loaded;
      if (kind == AdKind::Banner) bannerVisible_ = true;  // an SDK shows a banner once it has loaded
      emit([this, kind] {
        if (listener_.loaded) listener_.loaded(kind);
      });
    } else {
      s.state = Load::Failed;
      emit([this, kind] {
        if (listener_.failedToLoad) listener_.failedToLoad(kind, kNoFill);
      });
    }
  }
  if (zonesAtStart_.state == Load::Loading && (zonesAtStart_.wait -= dt) <= 0)
    zonesAtStart_.state = Load::Loaded;
  for (auto it = zoneReloads_.begin(); it != zoneReloads_.end();) {
    Slot& s = it->second;
    if (s.state == Load::Loading && (s.wait -= dt) <= 0) {
      it = zoneReloads_.erase(it);  // loaded again, as at the start
      continue;
    }
    ++it;
  }

  if (showing_.fullScreen()) {
    showing_.elapsed += dt;
    if (showing_.what != AdShowing::What::Interstitial && showing_.elapsed >= showing_.length) end(true);
  }

  // Handlers may ask for more (a closed advert loads the next one): deliver until none is left.
  while (!events_.empty()) {
    std::vector<std::function<void()>> due;
    due.swap(events_);
    for (auto& event : due) event();
  }
}

void DesktopAdNetwork::closeShowing() {
  if (!showing_.fullScreen() || !showing_.closable()) return;
  end(false);
}

void DesktopAdNetwork::end(bool finished) {
  const AdShowing ended = showing_;
  showing_ = {};
  switch (ended.what) {
    case AdShowing::What::Interstitial:
      emit([this] {
        if (listener_.closed) listener_.closed(AdKind::Interstitial);
      });
      break;
    case AdShowing::What::RewardedVideo:
      if (finished)
        emit([this] {
          if (listener_.rewarded) listener_.rewarded(AdKind::Rewarded, 1, kRewardType);
        });
      emit([this] {
        if (listener_.closed) listener_.closed(AdKind::Rewarded);
      });
      break;
    case AdShowing::What::ZoneVideo:
      zoneReloads_[ended.zone] = {Load::Loading, timing_.loadDelay};
      if (auto done = std::move(zoneDone_)) {
        zoneDone_ = nullptr;
        const auto result = finished ? ZoneVideoResult::Finished : ZoneVideoResult::Skipped;
        emit([done = std::move(done), result] { done(result); });
      }
      break;
    case AdShowing::What::None:
      break;
  }
}

}  // namespace engine
