#pragma once
// The back key (Escape on a desktop) opens the quit confirmation and a second press closes it.
// Several components listen for it; the first one to act in a frame wins, so they never undo
// each other.

namespace engine {
class GameObject;
}

namespace ui {

/// Shows the dialog, or hides it when it is already showing; at most once a frame. A running level
/// is paused while the dialog is open. Nothing without a dialog.
void toggleBackDialog(engine::GameObject* dialog);

}  // namespace ui
