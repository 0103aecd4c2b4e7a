#pragma once
// The game's settings object, read from the resource "LevelEditorBase" (assets/LevelEditorBase.txt,
// docs/ads.md): the advertising switches and rules, the ad-unit ids and every address the game
// opens, so none of them is code.

#include "ads/AdType.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

class LevelEditorBase {
 public:
  /// The one instance; null until `ensureLoaded`.
  static inline LevelEditorBase* THIS = nullptr;
  /// Reads the resource once (later calls return the same object). A missing or broken file
  /// logs a line and leaves the defaults below: no zone videos, no rules.
  static LevelEditorBase& ensureLoaded(engine::Engine& e);
  /// Replaces the instance (tests, and a reload).
  static LevelEditorBase& install(LevelEditorBase settings);

  /// Reads "key = value" lines; every line that cannot be used is logged once and skipped.
  static LevelEditorBase parse(std::string_view text);

  bool enableZoneVideoAds = false;
  int rewardedGems = 10;
  std::vector<AdEvents> adsEvents;
  /// A new player's grace (NewPlayerGrace): interstitials and rate-us wait until this many levels
  /// are won, and with `graceFirstStart` the banner and the promotion card wait for the second
  /// start of the game. Absent from the file: no grace, as before these keys existed.
  int graceLevelsWon = 0;
  bool graceFirstStart = false;

  std::string androidBanner, androidInterstitial, androidRewarded;
  std::vector<std::string> testDevices;

  std::string storeDetailsUrl = "https://play.google.com/store/apps/details?id=";
  std::string moreGamesUrl;
  std::string promotedAppA, promotedAppB, promotedAppC;

  std::string pingAddress;
  float pingWaitingTime = 2.0f;

 private:
  static inline std::unique_ptr<LevelEditorBase> owned_;
};
