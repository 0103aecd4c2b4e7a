#pragma once
// Where the built-in player's shots go: the straight path of a ball from the
// launcher, turned once by a side wall, up to the first field ball or the top.
// Plain geometry on world positions, no engine.

#include "engine/math.h"

#include <optional>
#include <vector>

namespace hexpop {

struct ShotSpace {
  std::vector<engine::Vec2> balls;     ///< centres of the field balls
  std::vector<engine::Vec2> blockers;  ///< centres of what turns a ball away (landed spiders)
  float wallLeft = -3.55f;             ///< where a ball's centre turns at the left wall
  float wallRight = 3.55f;
  float top = 5.2f;      ///< where a ball's centre meets the top border
  bool topStops = true;  ///< a ball reaching the top settles there (not in Rounded)
};

struct ShotPath {
  engine::Vec2 stop;   ///< where the ball stops, most likely
  engine::Vec2 early;  ///< the earliest it may stop on the same ball
  engine::Vec2 late;   ///< the latest
  bool banked = false;
  engine::Vec2 wall;  ///< where a banked ball turns at the wall
  /// False when the ball may graze another ball first, or slip past the one it aims at.
  bool sure = true;
};

/// Distances from a field ball's centre at which a flying ball touches it: its
/// circle and box meet the other ball's between these, by direction and by
/// where in its physics step the contact falls.
inline constexpr float kContactNear = 0.58f;
inline constexpr float kContact = 0.66f;
inline constexpr float kContactFar = 0.72f;
/// Distance at which a flying ball meets a blocker, with a margin.
inline constexpr float kBlockerContact = 0.7f;

/// Where a ball shot from `from` in direction `dir` (unit length) stops, turned by
/// at most one wall; none when it would turn twice, leave through the top or meet a blocker.
std::optional<ShotPath> tracePath(const ShotSpace& space, engine::Vec2 from, engine::Vec2 dir);

}  // namespace hexpop
