#pragma once
// Marks a popup's way out for the back key: while the popup is the topmost one shown, the back key
// presses that button, as a finger would.

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class BackKey final : public engine::Component {
 public:
  /// The button the back key presses; while it is hidden (an advert's close before its countdown
  /// ends) the key does nothing on this popup.
  engine::Ref<engine::GameObject> button;
};

namespace ui {

/// Gives `popup` (a child of a canvas) the way out `button` for the back key.
void backKeyPresses(engine::GameObject& popup, engine::GameObject& button);

/// The topmost popup shown with a way out, on the canvas drawn last; nullptr when none is open.
BackKey* topmostBackKey(engine::Engine& e);

}  // namespace ui
