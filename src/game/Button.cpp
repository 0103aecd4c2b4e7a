/*
 * Turns a pointer release into world coordinates and swaps the launcher balls when it lands within
 * reach of an object named "Change". Releases over the UI are left to the UI.
 */
#include "game/Button.h"

#include "game/GamePlay.h"
#include "game/mainscript.h"

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_raycast.h"

namespace {
// How close to the object a tap counts, in world units.
constexpr float kTapRadius = 0.5f;
}  // namespace

void Button::update() {
  engine::Input& in = engine().input();
  if (!in.mouseUp(0)) return;
  engine::Camera* cam = engine::Camera::main(engine());
  if (!cam || engine::ui::pointerOverUI(engine())) return;
  engine::Vec2 p = cam->screenToWorld(in.pointer());
  if (engine::distance(p, transform().position()) > kTapRadius) return;
  if (gameObject().name() == "Change") ChangeBoost();
}

void Button::ChangeBoost() {
  // Tested here and not in `update`, so that direct callers are held to the same conditions.
  if (!GamePlay::is(GameState::Playing) || goChange) return;
  engine::log::debug("game", "Change in Button Scripts.");
  if (mainscript::Instance) mainscript::Instance->ChangeBoost();
}
