#pragma once
// --check-levels: every level file of a folder played by the built-in player
// once per seed, each play in a process of its own (forked, so no level leaves
// anything behind for the next), as many at once as the machine has cores.
// Prints a table, one row per level, and optionally the same rows as JSON lines.

#include "app/human_hand.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace hexpop {

struct LevelCheckOptions {
  std::string dir;        ///< folder of level files (*.txt); empty: the shipped levels
  int seeds = 10;         ///< plays per level, with seeds 1 … seeds
  std::string report;     ///< JSON lines to this file ("-": standard output); empty for none
  int jobs = 0;           ///< plays at once; 0: one per core
  bool progress = false;  ///< a progress line on standard error
  Player player = Player::Perfect;
};

/// One level's row of the table.
struct LevelCheckRow {
  std::string file;   ///< file name in the folder
  int level = 0;      ///< number from the file name (0 when it is not a number)
  std::string error;  ///< why it could not be read or played; empty when every play ran
  Player player = Player::Perfect;
  std::string mode;
  int colors = 0;
  int moves = 0;
  int plays = 0;
  int wins = 0;
  double medianScore = 0;
  double medianMovesLeft = 0;  ///< moves not needed: moves − shots, 0 for a loss
  double medianStars = 0;
  double medianShots = 0;
};

struct LevelPlay;

/// Plays every file once per seed 1 … `seeds`, `jobs` at once (0: one per core). Per
/// file, the plays in seed order; a play whose process crashed or ran too long comes
/// back unbuilt, with the reason in `error`.
std::vector<std::vector<LevelPlay>> playLevels(const std::vector<std::string>& paths,
                                               const std::vector<int>& levels, int seeds, int jobs,
                                               bool progress, Player player = Player::Perfect);

/// The level files of `dir`: numbered ones by number, then the others by name.
std::vector<std::string> levelFiles(const std::string& dir);

/// Plays and tabulates; returns the rows in file order.
std::vector<LevelCheckRow> checkLevels(const LevelCheckOptions& options);

/// The whole command: table to `out`, problems to `err`. Exit code: 0, or 1 when a
/// level cannot be read or is never won by the perfect player (or the folder holds no level,
/// or the report fails); a level the human player never wins is named but fails nothing.
int runLevelCheck(const LevelCheckOptions& options, std::ostream& out, std::ostream& err);

}  // namespace hexpop
