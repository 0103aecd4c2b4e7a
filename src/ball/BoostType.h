#pragma once

/// The three boosts; the member names are also stored keys.
enum class BoostType : int {
  FiveBallsBoost = 0,
  ColorBallBoost = 1,
  FireBallBoost = 2,
};
