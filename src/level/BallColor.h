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
  // The special balls. No file digit reaches them (8 and 9 stay meaningless): a file names them
  // with the letters of specialBallForLetter, which every reader refused before.
  light = 11,       // bursts its whole row when a settled ball touches it
  cloud = 12,       // turns into a plain ball when a ball settles or bursts beside it
  black_hole = 13,  // swallows a flying ball
};

/// The colour's name, which is also the engine tag of a ball of that colour ("blue" … "centerball").
/// Empty for a value that names no member.
std::string_view ballColorName(BallColor color);

/// The colour whose name is `name` (the inverse of ballColorName), or none.
std::optional<BallColor> ballColorFromName(std::string_view name);

/// The special ball a cell letter names in a level file: 'L' a light, 'C' a cloud, 'H' a black hole.
std::optional<BallColor> specialBallForLetter(char letter);
/// The letter that names a special ball in a level file, or 0 for any other colour.
char letterForSpecialBall(BallColor color);

/// The code a numeric cell of the key-value or tile-map form stores: codes above centerball name no
/// ball and read as 8 (an empty ball, as every such code always looked), so a number never reaches a
/// special ball.
constexpr int numericCellCode(int code) {
  return code > 7 ? 8 : code;
}

/// True for the five ordinary colours (1 to 5), the only ones a palette holds.
constexpr bool isPlainColor(int code) {
  return code >= 1 && code <= 5;
}
