#pragma once
// The map's settings toggle: one press shows the sound and music switches, the next hides them.

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
}

class SettingMap : public engine::Component {
 public:
  engine::Ref<engine::GameObject> sound;
  engine::Ref<engine::GameObject> music;
  bool isOpen = false;

  void oncliclik();
};
