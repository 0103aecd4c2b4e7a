#pragma once

/// Where the map keeps the stars earned on each level.
class IMapProgressManager {
 public:
  virtual ~IMapProgressManager() = default;
  /// 0 when nothing is stored.
  virtual int LoadLevelStarsCount(int level) = 0;
  virtual void SaveLevelStarsCount(int level, int starsCount) = 0;
  virtual void ClearLevelProgress(int level) = 0;
};
