#pragma once
// A line about gems shown for five seconds (hideTextCoin), and the back key: it leads to the start
// screen where the scene has no quit confirmation; where it has one, the confirmation opens (the
// map's back key asks before quitting).

#include "engine/component.h"
#include "engine/ref.h"

#include <string>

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
  /// Shows `text` on `WantToHide`'s label for five seconds (again from the start if already shown).
  void show(const std::string& text);

 private:
  engine::RoutineId shown_{};
};
