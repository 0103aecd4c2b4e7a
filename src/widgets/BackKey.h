#pragma once
// The back key (Escape on a desktop). A popup's way out is marked with a `BackKey`: while the popup
// is the topmost one shown, the back key presses that button, as a finger would; a panel that folds
// away instead of hiding (a settings strip) says with `open` when it is out. Several components
// listen for the key; the first one to act in a frame wins, so they never undo each other. With no
// popup open it opens the quit confirmation (and a second press closes that, the confirmation's
// "Stay" being its way out).

#include "engine/component.h"
#include "engine/ref.h"

#include <functional>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class BackKey final : public engine::Component {
 public:
  /// The button the back key presses; while it is hidden (an advert's close before its countdown
  /// ends) the key does nothing on this popup.
  engine::Ref<engine::GameObject> button;
  /// When set, the popup takes the back key only while this says it is open.
  std::function<bool()> open;
};

namespace widgets {

/// Gives `popup` (a child of a canvas) the way out `button` for the back key.
void backKeyPresses(engine::GameObject& popup, engine::GameObject& button);
/// The same for a panel that is always shown but only sometimes open (`open` says when): while it
/// is open and nothing drawn over it takes the key, the back key presses `button` to fold it.
void backKeyFolds(engine::GameObject& holder, engine::GameObject& button, std::function<bool()> open);

/// The topmost popup shown with a way out, on the canvas drawn last; nullptr when none is open.
BackKey* topmostBackKey(engine::Engine& e);

/// At most once a frame: presses the way out of the topmost popup shown; with none, shows the
/// dialog (a running level is paused meanwhile); with no dialog either, runs `otherwise`.
void onBackKey(engine::GameObject* dialog, const std::function<void()>& otherwise = {});

}  // namespace widgets
