#pragma once
// Pieces the popup builders share.

#include "ui/AnimationManager.h"

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/ref.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace menu {

/// The popup's root (the parent of the panel `popup` returned).
inline engine::GameObject& root(engine::GameObject& panel) {
  return *panel.parent();
}
/// The root's AnimationManager, made on first use.
AnimationManager& manager(engine::GameObject& panel);
/// A click handler that calls `fn` on the manager while it lives.
inline std::function<void()> call(AnimationManager& m, void (AnimationManager::*fn)()) {
  engine::Ref<AnimationManager> ref(&m);
  return [ref, fn] {
    if (ref) (ref.get()->*fn)();
  };
}
/// The round close button at the panel's top right (the popup's CloseMenu).
void closeButton(engine::Engine& e, engine::GameObject& panel, AnimationManager& m);
/// Three dim stars with lit ones named "Star1".."Star3" over them, under a node `name`. The lit ones
/// start hidden unless `lit` says how many to show.
engine::GameObject& starRow(engine::Engine& e, engine::GameObject& parent, std::string name, engine::Vec2 pos,
                            float size, int lit = 0);
/// "Best: <score>" of the chosen level ("Offlineleadboard" with its "Slot/Score" label).
void bestScore(engine::Engine& e, engine::GameObject& parent, engine::Vec2 pos);
/// The popups of a level: "MenuComplete", "MenuPreGameOver", "MenuGameOver", "BoostShop", "Tutorial";
/// nullptr for any other name.
engine::GameObject* buildLevelPopup(engine::Engine& e, engine::GameObject& canvas, std::string_view name);

}  // namespace menu
