#pragma once
// Leaving a running level from its quit dialog.

#include "engine/component.h"

namespace engine {
class GameObject;
}

class Quit : public engine::Component {
 public:
  void Quit_Close(engine::GameObject& QuitPanel);
  /// Costs a life (when one is left) and goes back to the map.
  void Quit_Home();
};
