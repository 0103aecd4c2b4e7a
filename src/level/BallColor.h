#pragma once

#include <optional>
#include <string_view>

/// Colour of a ball. Codes 1 to 7 of a level file are these values.
enum class BallColor : int {
  blue = 1,
  green = 2,
  red = 3,
  violet = 4,
  yellow = 5,
  random = 6,      // drawn from the level's palette when the field is built
  centerball = 7,  // the ball to be freed: an animal, or a Rounded level's centre ball
};

/// The colour's name, which is also the engine tag of a ball of that colour ("blue" … "centerball").
/// Empty for a value that names no member.
std::string_view ballColorName(BallColor color);

/// The colour whose name is `name` (the inverse of ballColorName), or none.
std::optional<BallColor> ballColorFromName(std::string_view name);

/// True for the five ordinary colours (1 to 5), the only ones a palette holds.
constexpr bool isPlainColor(int code) {
  return code >= 1 && code <= 5;
}
