/*
 * Gives a printable name for an advert kind and reads an ads mode from exact lower-case text;
 * other text yields nothing, not a default mode.
 */
#include "engine/platform/ad_network.h"

namespace engine {

const char* adKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return "banner";
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::Rewarded:
      return "rewarded video";
  }
  return "advert";
}

std::optional<AdsMode> parseAdsMode(std::string_view text) {
  if (text == "on") return AdsMode::On;
  if (text == "off") return AdsMode::Off;
  if (text == "fail") return AdsMode::Fail;
  return std::nullopt;
}

}  // namespace engine
