#include "widgets/BackKey.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"

#include <algorithm>
#include <vector>

namespace ui {

void backKeyPresses(engine::GameObject& popup, engine::GameObject& button) {
  BackKey* key = popup.getComponent<BackKey>();
  if (!key) key = &popup.addComponent<BackKey>();
  key->button = &button;
}

void backKeyFolds(engine::GameObject& holder, engine::GameObject& button, std::function<bool()> open) {
  backKeyPresses(holder, button);
  holder.getComponent<BackKey>()->open = std::move(open);
}

BackKey* topmostBackKey(engine::Engine& e) {
  std::vector<engine::Canvas*> canvases = e.findComponents<engine::Canvas>();
  // Drawn last is on top; a later sibling is drawn over an earlier one.
  std::stable_sort(canvases.begin(), canvases.end(), [](const engine::Canvas* a, const engine::Canvas* b) {
    return a->sortOrder > b->sortOrder;
  });
  for (engine::Canvas* canvas : canvases) {
    const auto& children = canvas->gameObject().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      engine::GameObject* popup = *it;
      if (popup->destroyRequested() || !popup->activeInHierarchy()) continue;
      BackKey* key = popup->getComponent<BackKey>();
      if (key && (!key->open || key->open())) return key;
    }
  }
  return nullptr;
}

}  // namespace ui
