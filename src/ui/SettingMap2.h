#pragma once
// The map's second pair of switches: each press flips one open flag shared by both and shows that
// switch's "off" marker exactly when the flag is now set.

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
}

class SettingMap2 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> soundoff;
  engine::Ref<engine::GameObject> musicoff;
  bool isopen = false;

  void onclick2_sound();
  void onclick2_music();
};
