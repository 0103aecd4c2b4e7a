#pragma once
// Each time its object is switched on, it grows from a little smaller than its size, past it,
// and settles, in steps of an eighth (a text on it is drawn for each size): how banners arrive.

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
