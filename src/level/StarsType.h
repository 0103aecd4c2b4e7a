#pragma once

/// How the level map draws the stars a level has earned.
enum class StarsType : int {
  Separated = 0,
  Solid = 1,
};
