/*
 * Translates ball colours to names and back through one table indexed by the colour's number, so
 * the two directions cannot disagree.
 */
#include "level/BallColor.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 8> kNames = {"",       "blue",   "green",  "red",
                                                    "violet", "yellow", "random", "centerball"};

}  // namespace

std::string_view ballColorName(BallColor color) {
  const int value = static_cast<int>(color);
  if (value < 1 || value >= static_cast<int>(kNames.size())) return {};
  return kNames[value];
}

std::optional<BallColor> ballColorFromName(std::string_view name) {
  // Starts at 1 because slot 0 is a blank filler, so an empty name finds no colour.
  for (int value = 1; value < static_cast<int>(kNames.size()); ++value) {
    if (kNames[value] == name) return static_cast<BallColor>(value);
  }
  return std::nullopt;
}
