/*
 * Passes a button's level number on to the map as a choice of that level.
 */
#include "map/LevelSelectNumber.h"

#include "map/LevelsMap.h"

void LevelSelectNumber::LevelSelect(int levelNumber) {
  LevelsMap::OnLevelSelected(levelNumber);
}
