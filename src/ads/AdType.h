#pragma once
// The kinds of advert an ad rule can ask for, the rewards a rewarded zone video grants, and the
// rule record itself.

#include "ball/GameState.h"

#include <optional>
#include <string_view>

enum class AdType : int { NetworkInterstitial = 0, SecondNetworkInterstitial = 1, ZoneVideo = 2 };

enum class RewardedAdsType : int { GetLifes = 0, GetGems = 1, GetGoOn = 2 };

/// One ad rule: entering `gameEvent` shows an advert of `adType` when the count of levels started
/// is a multiple of `everyLevel` (below 1: never).
struct AdEvents {
  GameState gameEvent = GameState::GameOver;
  AdType adType = AdType::ZoneVideo;
  int everyLevel = 0;
};

std::optional<AdType> adTypeNamed(std::string_view name);
std::optional<GameState> gameStateNamed(std::string_view name);
const char* gameStateName(GameState state);
