/*
 * Turns pointer presses into clicks: update takes a press when handlerAt names this button,
 * shrinks the object, and on release restores it before calling onClick. Disabling a held button
 * restores its scale too, without a click.
 */
#include "engine/ui/ui_button.h"

#include "engine/engine.h"
#include "engine/ui/ui_raycast.h"

namespace engine {

void UIButton::update() {
  Input& in = engine().input();
  if (!pressed_ && in.mouseDown(0) && interactable && ui::handlerAt(engine(), in.pointer()) == this) {
    pressed_ = true;
    restScale_ = transform().localScale();
    transform().setLocalScale(restScale_ * kPressedScale);
  }
  if (pressed_ && in.mouseUp(0)) {
    bool over = ui::handlerAt(engine(), in.pointer()) == this;
    release();
    if (over && interactable && onClick) {
      auto fn = onClick;  // the handler may replace onClick
      fn();
    }
  }
}

void UIButton::onDisable() {
  release();
}

void UIButton::release() {
  // Without this check, disabling a button that is not held would overwrite its scale with an old
  // one.
  if (!pressed_) return;
  pressed_ = false;
  transform().setLocalScale(restScale_);
}

}  // namespace engine
