#pragma once
// Makes a rating popup that stays across scene changes.

#include "engine/component.h"

class Rate_DontDestroy : public engine::Component {
 public:
  static inline Rate_DontDestroy* instance = nullptr;
  /// A shown copy of the rating popup, on its own canvas, that survives scene loads.
  engine::GameObject* LoadDD();

  void awake() override { instance = this; }
  void onDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
