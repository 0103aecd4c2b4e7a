#pragma once
// How a careful person's shot differs from the one the built-in player means
// (`--player human`): the release lands a little off the aim, and a bank shot
// is taken only to a cell close to where the ball meets the wall, since the
// aiming line shows just a short stretch past it. docs/levels.md gives the
// figures and where they come from.

#include "engine/random.h"

#include <cstdint>
#include <string_view>

namespace hexpop {

/// Who plays for --autoplay and --check-levels.
enum class Player { Perfect, Human };

std::string_view playerName(Player player);

class HumanHand {
 public:
  /// Spread (one standard deviation) of the release direction around the aim.
  static constexpr float kAimErrorDegrees = 1.0f;
  /// Longest stretch a bank shot travels after the wall (world units; the field is 7.1 wide).
  static constexpr float kBankLegLimit = 3.5f;

  /// The hand draws from a generator of its own, so the game's draws (the balls that
  /// come next) stay those the perfect player meets with the same seed.
  explicit HumanHand(uint64_t seed) : random_(seed ^ kSalt) {}

  /// The next shot's error in degrees (normally distributed, spread kAimErrorDegrees).
  float aimError();

 private:
  static constexpr uint64_t kSalt = 0x68756d616eULL;
  engine::Random random_;
};

}  // namespace hexpop
