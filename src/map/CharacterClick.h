#pragma once
// On the map's character: a tap on it chooses a level (the map keeps `number` on the level the
// character stands on).

#include "engine/component.h"

class CharacterClick final : public engine::Component {
 public:
  int number = 0;

  void awake() override { number = 1; }
  void ClickMe();
};
