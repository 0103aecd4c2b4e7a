/*
 * Translates ball colours to and from names and level-file letters by linear search or index in
 * two small constant tables; a failed lookup gives an empty result or 0.
 */
#include "level/BallColor.h"

#include <array>

namespace {

// Indexed by the enum value, so light = 11 has to sit at index 11; reordering would break both
// name lookups.
constexpr std::array<std::string_view, 14> kNames = {"",       "blue",   "green",      "red",       "violet",
                                                     "yellow", "random", "centerball", "",          "",
                                                     "",       "light",  "cloud",      "black_hole"};

struct Special {
  char letter;
  BallColor color;
};
constexpr std::array<Special, 3> kSpecials = {
    {{'L', BallColor::light}, {'C', BallColor::cloud}, {'H', BallColor::black_hole}}};

}  // namespace

std::string_view ballColorName(BallColor color) {
  const int value = static_cast<int>(color);
  // Checked before indexing, so a cast integer such as -1 or 14 gives an empty view.
  if (value < 1 || value >= static_cast<int>(kNames.size())) return {};
  return kNames[value];
}

std::optional<BallColor> ballColorFromName(std::string_view name) {
  for (int value = 1; value < static_cast<int>(kNames.size()); ++value) {
    // An empty name matches nothing and ends in nullopt.
    if (!name.empty() && kNames[value] == name) return static_cast<BallColor>(value);
  }
  return std::nullopt;
}

std::optional<BallColor> specialBallForLetter(char letter) {
  for (const Special& s : kSpecials)
    if (s.letter == letter) return s.color;
  return std::nullopt;
}

char letterForSpecialBall(BallColor color) {
  for (const Special& s : kSpecials)
    if (s.color == color) return s.letter;
  return 0;
}
