#pragma once
// The start screen's way out: the back key opens the quit dialog, whose buttons quit or close it.

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
}

class Exit_first_Page : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Exit_Dialog;
  /// The background music, kept playing across scene loads.
  engine::Ref<engine::GameObject> bg_Sounds;

  void awake() override;
  void update() override;
  void Close_Button(engine::GameObject& WantToClose);
  void Exit_Yes();
};
