#pragma once
// The map's progress in the settings store, one key per level ("Level.007.StarsCount"). Writes
// go to the store at once; this class never flushes it itself.

#include "map/IMapProgressManager.h"

#include <string>

class StoredMapProgressManager final : public IMapProgressManager {
 public:
  /// "Level.{0:000}.StarsCount": at least three digits, zero-padded.
  static std::string GetLevelKey(int number);

  int LoadLevelStarsCount(int level) override;
  void SaveLevelStarsCount(int level, int starsCount) override;
  void ClearLevelProgress(int level) override;
};
