/*
 * Handles one back key press per frame by a fixed priority: the topmost marked popup, then the
 * dialog, then the fallback. A popup is left through its own button's click handler, so closing by
 * key and by touch run the same code.
 */
#include "widgets/back_key.h"

#include "ball/PlayStatus.h"
#include "widgets/BackKey.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/ui_button.h"

namespace ui {

namespace {
struct BackKeyFrame {
  long frame = -1;
};

void showDialog(engine::GameObject& dialog) {
  dialog.setActive(true);
  // Only a running level is paused; any other state stays as it is.
  if (PlayStatus::is(GameState::Playing)) PlayStatus::request(GameState::Pause);
}
}  // namespace

void onBackKey(engine::GameObject* dialog, const std::function<void()>& otherwise) {
  if (!engine::Engine::hasCurrent()) return;
  engine::Engine& e = engine::current();
  long& lastFrame = e.service<BackKeyFrame>().frame;
  long frame = e.time().frameCount;
  if (frame == lastFrame) return;
  // The frame is claimed before anything runs, so a later listener in it does nothing, even if
  // this press had no effect.
  lastFrame = frame;
  if (BackKey* top = topmostBackKey(e)) {
    engine::GameObject* button = top->button.get();
    auto* press = button && button->activeInHierarchy() ? button->getComponent<engine::UIButton>() : nullptr;
    if (press && press->interactable && press->onClick) {
      std::function<void()> click = press->onClick;  // the click may destroy the button
      click();
    }
    // Returns even when the button could not be pressed: the popup keeps the key, and no dialog
    // opens over it.
    return;
  }
  if (dialog)
    showDialog(*dialog);
  else if (otherwise)
    otherwise();
}

}  // namespace ui
