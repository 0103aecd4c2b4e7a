#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The three kinds of advert of the ad network.
enum class AdKind { Banner, Interstitial, Rewarded };
const char* adKindName(AdKind kind);

/// How the desktop ad service behaves: ads load ("on"), nothing is ever offered ("off"), or every
/// load fails ("fail"), so each path of the game can be seen.
enum class AdsMode { On, Off, Fail };
std::optional<AdsMode> parseAdsMode(std::string_view text);

/// The events an advertising SDK fires. Delivered on the main thread, from `AdNetwork::update`;
/// empty handlers are skipped.
struct AdListener {
  std::function<void(AdKind)> loaded;
  std::function<void(AdKind, const std::string& message)> failedToLoad;
  std::function<void(AdKind)> opened;
  std::function<void(AdKind)> started;  // a rewarded video began to play
  std::function<void(AdKind)> closed;
  std::function<void(AdKind, int amount, const std::string& type)> rewarded;
  std::function<void(AdKind)> leftApplication;
};

/// How a zone video ended.
enum class ZoneVideoResult { Finished, Skipped, Failed };

/// What the service has on screen now. A device's SDK draws its own adverts; the desktop service
/// leaves the drawing to the game, which reads this every frame.
struct AdShowing {
  enum class What { None, Interstitial, RewardedVideo, ZoneVideo };
  What what = What::None;
  std::string zone;       // ZoneVideo: its zone name
  float elapsed = 0;      // seconds since it opened
  float length = 0;       // the video's length, or the interstitial's countdown
  bool finished = false;  // a video played to its end

  bool fullScreen() const { return what != What::None; }
  /// 0..1 of the video played, or of the countdown run.
  float progress() const { return length > 0 ? (elapsed < length ? elapsed / length : 1.0f) : 1.0f; }
  /// An interstitial can be closed once its countdown has run out.
  bool closable() const { return what != What::Interstitial || elapsed >= length; }
};

/// An advertising network (banner, interstitial, one rewarded video) and a zone-video service,
/// as the game sees them. Requests are answered later, through the listener; nothing blocks.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void setListener(AdListener listener) = 0;
  /// Starts loading an advert of that kind; the answer comes as `loaded` or `failedToLoad`.
  virtual void load(AdKind kind) = 0;
  virtual bool isLoaded(AdKind kind) const = 0;
  /// Shows a loaded advert (a banner stays until hidden); false when none is loaded.
  virtual bool show(AdKind kind) = 0;
  virtual void hideBanner() = 0;
  virtual bool bannerVisible() const = 0;

  /// Zone videos: ready when the service has one for that zone.
  virtual bool isZoneReady(std::string_view zone) const = 0;
  /// Shows a zone video; `done` (may be empty) is told how it ended. False when none is ready.
  virtual bool showZone(std::string_view zone, std::function<void(ZoneVideoResult)> done) = 0;

  /// Advances the service by one frame of game time and delivers its events.
  virtual void update(float dt) = 0;
  virtual const AdShowing& showing() const = 0;
  /// The player's close (interstitial, once closable) or skip (video): the advert ends now.
  virtual void closeShowing() = 0;
};

}  // namespace engine
