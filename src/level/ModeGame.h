#pragma once

/// Kind of level; the values are the numbers written on a level file's MODE line.
enum class ModeGame : int {
  Vertical = 0,  // collect six targets from the top row
  Animals = 1,   // free every animal (cell code 7)
  Rounded = 2,   // free the centre ball; the field hangs from it, not from the top
};
