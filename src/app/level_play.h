#pragma once
// One level played to its end by the built-in player, headless and without a
// window: what --check-levels, the golden table and the tests run.

#include "app/bot.h"

#include <cstdint>
#include <string>

namespace hexpop {

/// Simulated frames after which a play counts as unfinished (15 minutes of game time).
inline constexpr long kPlayFrameLimit = 60L * 60 * 15;

struct LevelPlay {
  bool built = false;
  std::string error;  ///< why the level could not be built, naming the file and the line
  int colors = 0;     ///< COLOR LIMIT as read
  int moves = 0;      ///< moves the level gives
  GameResult result;
};

/// Plays the level file at `path` (numbered `level` for the game's own rules) with `seed`.
LevelPlay playLevel(const std::string& path, int level, uint64_t seed, Player player = Player::Perfect,
                    long maxFrames = kPlayFrameLimit);

}  // namespace hexpop
