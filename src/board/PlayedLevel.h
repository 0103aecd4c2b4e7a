#pragma once
// Which level the game scene plays and whether its result is kept. Normally the level chosen on the
// map ("OpenLevel"); the command line can start another level, or a level file of one's own, without
// changing that choice. A level file's result is not stored under a shipped level's keys. Every
// reader of the level being played, or of the map's choice, asks here; the profile writes the
// choice when the map raises it.

#include <string>

struct PlayedLevel {
  /// A level named outside the map, e.g. on the command line (0: none).
  static inline int chosenOutside = 0;
  /// A level file played instead of the shipped level (empty: none).
  static inline std::string file;
  /// False while stars and scores are not to be stored (a level file of one's own).
  static inline bool storesProgress = true;

  /// The level being played: the one named outside the map, else the one chosen on the map, else
  /// 1. Read from the running engine's store (none: as if nothing was chosen).
  static int number();
  /// The level chosen on the map, as stored ("OpenLevel"; 0 before the first choice).
  static int chosenOnMap();
  /// The player chose a level on the map: the stored choice rules again.
  static void chooseOnMap();
};
