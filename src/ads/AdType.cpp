/*
 * Translates between names in text and the enum values of ad rules. Matching is exact, including
 * upper and lower case, and an unknown name gives an empty optional, leaving the caller to decide.
 */
#include "ads/AdType.h"

#include <array>
#include <utility>

namespace {
// One table serves both directions, so a state added here can be both read and printed.
constexpr std::array<std::pair<std::string_view, GameState>, 11> kStates{{
    {"Playing", GameState::Playing},
    {"Highscore", GameState::Highscore},
    {"GameOver", GameState::GameOver},
    {"Pause", GameState::Pause},
    {"Win", GameState::Win},
    {"WaitForPopup", GameState::WaitForPopup},
    {"WaitAfterClose", GameState::WaitAfterClose},
    {"BlockedGame", GameState::BlockedGame},
    {"Tutorial", GameState::Tutorial},
    {"PreTutorial", GameState::PreTutorial},
    {"WaitForTarget2", GameState::WaitForTarget2},
}};
}  // namespace

std::optional<AdType> adTypeNamed(std::string_view name) {
  if (name == "NetworkInterstitial") return AdType::NetworkInterstitial;
  if (name == "SecondNetworkInterstitial") return AdType::SecondNetworkInterstitial;
  if (name == "ZoneVideo") return AdType::ZoneVideo;
  return std::nullopt;
}

std::optional<GameState> gameStateNamed(std::string_view name) {
  for (const auto& [n, s] : kStates)
    if (n == name) return s;
  return std::nullopt;
}

const char* gameStateName(GameState state) {
  // The names are views of whole string literals, so data() ends in a zero and stays valid.
  for (const auto& [n, s] : kStates)
    if (s == state) return n.data();
  return "unknown";
}
