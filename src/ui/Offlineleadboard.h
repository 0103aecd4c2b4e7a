#pragma once
// The best score of the chosen level, on the label under "Slot/Score"; emptied when hidden.

#include "engine/component.h"

class Offlineleadboard : public engine::Component {
 public:
  void onEnable() override;
  void onDisable() override;
};
