/*
 * Mirrors an object about x = 0, always working from the place saved in awake, so repeated calls
 * do not add up.
 */
#include "ui/HandedPlacement.h"

#include "engine/game_object.h"
#include "engine/ui/ui_element.h"

void HandedPlacement::awake() {
  position_ = transform().localPosition();
  if (auto* ui = gameObject().getComponent<engine::UIElement>()) {
    anchorMin_ = ui->anchorMin;
    anchorMax_ = ui->anchorMax;
  }
  placed_ = true;
}

void HandedPlacement::place(bool leftHanded) {
  if (!placed_) awake();
  float side = leftHanded ? -1.0f : 1.0f;
  transform().setLocalPosition({position_.x * side, position_.y});
  // Minimum and maximum trade roles to stay in order: anchors 0.75 to 1 become 0 to 0.25.
  if (auto* ui = gameObject().getComponent<engine::UIElement>()) {
    // An anchor at the right edge goes to the left edge.
    ui->anchorMin.x = leftHanded ? 1 - anchorMax_.x : anchorMin_.x;
    ui->anchorMax.x = leftHanded ? 1 - anchorMin_.x : anchorMax_.x;
  }
}
