#pragma once
// The back key (Escape on a desktop). Several components listen for it; the first one to act in a
// frame wins, so they never undo each other. The topmost popup shown takes it first and is left
// the way its own close button leaves it; with no popup open it opens the quit confirmation (and
// a second press closes that, the confirmation's "Stay" being its way out).

#include <functional>

namespace engine {
class GameObject;
}

namespace ui {

/// At most once a frame: presses the way out of the topmost popup shown; with none, shows the
/// dialog (a running level is paused meanwhile); with no dialog either, runs `otherwise`.
void onBackKey(engine::GameObject* dialog, const std::function<void()>& otherwise = {});

}  // namespace ui
