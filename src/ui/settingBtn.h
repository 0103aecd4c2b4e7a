#pragma once
// The settings button: opens and closes its panel with a one-second grow or shrink, and shares
// the game as text.

#include "ui/share_texts.h"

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
  std::string subject{share::kSubject};
  /// Sent followed by the store link.
  std::string body{share::kLine};

  void awake() override { instance = this; }
  void onDestroy() override;
  void OnSettingBtn_click();
  void Share();
};
