#pragma once

#include "level/LIMIT.h"
#include "level/LevelData.h"

/// The values of a level file that belong to the board builder rather than to LevelData.
struct LevelFileFields {
  /// First number of SIZE: the row length used to store grid rows (a level is meant to give 11).
  int maxCols = LevelData::mapColumns;
  /// Second number of SIZE.
  int maxRows = LevelData::mapRows;
  /// First number of LIMIT.
  LIMIT limitType = LIMIT::MOVES;
  /// Animal cells (code 7 in an Animals level) counted while reading; the reader only adds to it.
  int counter = 0;
};
