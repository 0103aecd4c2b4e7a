#pragma once

#include "engine/art/color.h"
#include "engine/art/image.h"

#include <optional>
#include <span>
#include <string_view>

namespace art {

/// Every look a ball on the field or in the launcher can have.
enum class BallLook {
  Blue,
  Green,
  Red,
  Violet,
  Yellow,
  CenterBall,  ///< "centerball": the gold orb at the middle of round levels
  Animal,      ///< "animal": a creature in a bubble, to be freed
  Empty,       ///< "empty": a faint cell ring
  Light,       ///< "light": a glowing ball with rays
  Cloud,       ///< "cloud"
  BlackHole,   ///< "black_hole"
  Rainbow,     ///< the rainbow boost ball
  Fire,        ///< the fire boost ball
};

/// All looks, in declaration order.
std::span<const BallLook> allBallLooks();

/// The game's tag for a look ("blue" … "black_hole"); the two boosts give "rainbow" and "fire"
/// (boost balls are tagged "Ball" in the game, these names only identify the picture).
std::string_view ballTag(BallLook look);
/// The look for a tag; nothing for an unknown tag.
std::optional<BallLook> lookForTag(std::string_view tag);

/// The main colour of a look, for tinting particles and effects that belong to it.
engine::Color ballColor(BallLook look);

/// A size×size picture of the ball, transparent outside it. With `symbol`, a colour ball also
/// carries its colour's shape (circle, triangle, square, diamond, star), for colour-blind play.
engine::Image ballSprite(BallLook look, int sizePx, bool symbol = false);
/// Whether a look is a plain colour (and so has a symbol).
bool hasSymbol(BallLook look);
/// The same by tag. An unknown tag writes one log line and gives the "empty" look.
engine::Image ballPicture(std::string_view tag, int sizePx);

}  // namespace art
