#pragma once
// Holds the popup that tells a player who left a rewarded video early that it gave nothing.

#include "engine/component.h"

class WatchCompleteApp : public engine::Component {
 public:
  static inline WatchCompleteApp* instance = nullptr;
  engine::GameObject* NotCompleteWatch = nullptr;

  void ShowNotCompleteWatch();
  void awake() override { instance = this; }
  void onDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
