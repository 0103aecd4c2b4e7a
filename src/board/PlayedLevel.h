#pragma once
// Which level the game scene plays and whether its result is kept. Normally the level chosen on the
// map ("OpenLevel"); the command line can start another level, or a level file of one's own, without
// changing that choice. A level file's result is not stored under a shipped level's keys.

#include <string>

namespace engine {
class SettingsStore;
}

struct PlayedLevel {
  /// A level named outside the map, e.g. on the command line (0: none).
  static inline int chosenOutside = 0;
  /// A level file played instead of the shipped level (empty: none).
  static inline std::string file;
  /// False while stars and scores are not to be stored (a level file of one's own).
  static inline bool storesProgress = true;

  /// The level to play: the one named outside the map, else the stored "OpenLevel", else 1.
  static int number(const engine::SettingsStore* store);
  /// The player chose a level on the map: the stored choice rules again.
  static void chooseOnMap();
};
