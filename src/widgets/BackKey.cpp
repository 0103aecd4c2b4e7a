/*
 * Ties a popup to the button that closes it and finds the popup the back key should act on. The
 * search goes through canvases from the highest sort order down, and through the direct children
 * of each from last to first.
 */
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
  // The marker is reused, so a second call replaces the button instead of adding another
  // component.
  if (!key) key = &popup.addComponent<BackKey>();
  key->button = &button;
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
      // A popup already marked for destruction can still be among the children and must not take
      // the key.
      if (popup->destroyRequested() || !popup->activeInHierarchy()) continue;
      // Shown children without a marker are passed over, even when they are drawn above this one.
      if (BackKey* key = popup->getComponent<BackKey>()) return key;
    }
  }
  return nullptr;
}

}  // namespace ui
