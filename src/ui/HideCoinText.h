#pragma once
// The back key leads to the start screen; hideTextCoin shows a line for five seconds.

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
}

class HideCoinText : public engine::Component {
 public:
  static inline HideCoinText* instance = nullptr;
  engine::Ref<engine::GameObject> WantToHide;

  void awake() override { instance = this; }
  void onDestroy() override;
  void update() override;
  engine::Routine hideTextCoin();
};
