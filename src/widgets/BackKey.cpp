/*
 * Routes the back key to a single action per frame. Popups are marked with a BackKey component; on
 * a press the canvases are searched from the top down for the first marked popup that is open, and
 * its button's own handler is run. Only when there is no such popup does the dialog or the
 * fallback get its turn.
 */
#include "widgets/BackKey.h"

#include "ball/PlayStatus.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"

#include <algorithm>
#include <vector>

namespace widgets {

// Calling it again replaces the button and keeps an `open` condition set earlier.
void backKeyPresses(engine::GameObject& popup, engine::GameObject& button) {
  BackKey* key = popup.getComponent<BackKey>();
  if (!key) key = &popup.addComponent<BackKey>();
  key->button = &button;
}

void backKeyFolds(engine::GameObject& holder, engine::GameObject& button, std::function<bool()> open) {
  backKeyPresses(holder, button);
  holder.getComponent<BackKey>()->open = std::move(open);
}

// Only direct children of a canvas are looked at, so a BackKey deeper down is not found.
BackKey* topmostBackKey(engine::Engine& e) {
  std::vector<engine::Canvas*> canvases = e.findComponents<engine::Canvas>();
  // Drawn last is on top; a later sibling is drawn over an earlier one.
  std::stable_sort(canvases.begin(), canvases.end(), [](const engine::Canvas* a, const engine::Canvas* b) {
    // Higher sort orders come first; the stable sort leaves canvases of equal order as
    // findComponents gave them.
    return a->sortOrder > b->sortOrder;
  });
  for (engine::Canvas* canvas : canvases) {
    const auto& children = canvas->gameObject().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      engine::GameObject* popup = *it;
      if (popup->destroyRequested() || !popup->activeInHierarchy()) continue;
      BackKey* key = popup->getComponent<BackKey>();
      // A folded panel is passed over, so a popup beneath it can still take the key.
      if (key && (!key->open || key->open())) return key;
    }
  }
  return nullptr;
}

namespace {
struct BackKeyFrame {
  long frame = -1;
};

void showDialog(engine::GameObject& dialog) {
  dialog.setActive(true);
  if (PlayStatus::is(GameState::Playing)) PlayStatus::request(GameState::Pause);
}
}  // namespace

void onBackKey(engine::GameObject* dialog, const std::function<void()>& otherwise) {
  if (!engine::Engine::hasCurrent()) return;
  engine::Engine& e = engine::current();
  // The number lives in an engine service, so all callers share it.
  long& lastFrame = e.service<BackKeyFrame>().frame;
  long frame = e.time().frameCount;
  if (frame == lastFrame) return;
  // The frame is claimed before acting: a second listener would otherwise find the popup just
  // closed and open the dialog.
  lastFrame = frame;
  if (BackKey* top = topmostBackKey(e)) {
    engine::GameObject* button = top->button.get();
    auto* press = button && button->activeInHierarchy() ? button->getComponent<engine::UIButton>() : nullptr;
    if (press && press->interactable && press->onClick) {
      std::function<void()> click = press->onClick;  // the click may destroy the button
      click();
    }
    // Returns even when the button was hidden or disabled, so the key does not reach past that
    // popup to the dialog.
    return;
  }
  if (dialog)
    showDialog(*dialog);
  else if (otherwise)
    otherwise();
}

}  // namespace widgets
