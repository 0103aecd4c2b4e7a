#pragma once
// Bound to interface buttons that choose a level by its number.

#include "engine/component.h"

class LevelSelectNumber final : public engine::Component {
 public:
  void LevelSelect(int levelNumber);
};
