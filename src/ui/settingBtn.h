#pragma once
// The settings button: opens and closes its panel with a one-second grow or shrink, and shares
// the game as text.

#include "engine/component.h"
#include "engine/ref.h"

#include <string>

namespace engine {
class GameObject;
}

class settingBtn : public engine::Component {
 public:
  static inline settingBtn* instance = nullptr;
  engine::Ref<engine::GameObject> Setting;
  /// True: the next press opens the panel.
  bool isOpen = true;
  std::string subject = "Hi....";
  std::string body = "Play this amazing game., i loved this game... Download Now";

  void awake() override { instance = this; }
  void onDestroy() override;
  void OnSettingBtn_click();
  void Share();
};
