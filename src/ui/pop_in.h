#pragma once
// Each time its object is switched on, it grows from a little smaller than its size, past it,
// and settles: how banners and popups arrive.

#include "engine/component.h"

class PopIn : public engine::Component {
 public:
  float seconds = 0.35f;
  float from = 0.6f;

  void onEnable() override;
  void update() override;

 private:
  float age_ = 0;
};
