/*
 * Follows the pointer from press to release and maps its x across the track to 0..1. Changes go
 * through setValue, which moves the handle and fill before it notifies.
 */
#include "engine/ui/ui_slider.h"

#include "engine/engine.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_raycast.h"

#include <algorithm>

namespace engine {

void UISlider::start() {
  layoutParts();
}

void UISlider::setValue(float v, bool notify) {
  v = std::clamp(v, 0.0f, 1.0f);
  // Stops a listener that sets the same value again from recursing.
  if (v == value_) return;
  value_ = v;
  layoutParts();
  if (notify && onValueChanged) onValueChanged(value_);
}

void UISlider::update() {
  Input& in = engine().input();
  if (!dragging_ && in.mouseDown(0) && interactable && ui::handlerAt(engine(), in.pointer()) == this)
    dragging_ = true;
  if (!dragging_) return;
  if (auto* track = gameObject().getComponent<UIElement>()) {
    Rect r = track->screenRect();
    // On a track from x = 100 to 300, a pointer at 150 gives 0.25; setValue clamps positions past
    // the ends.
    if (r.width() > 0) setValue((in.pointer().x - r.min.x) / r.width());
  }
  // Tested after the move, so the release position still counts.
  if (in.mouseUp(0) || !in.mouseHeld(0)) dragging_ = false;
}

void UISlider::layoutParts() {
  if (GameObject* h = handle.get())
    if (auto* e = h->getComponent<UIElement>()) e->setAnchor({value_, 0.5f});
  if (UIElement* f = fill.get()) f->anchorMax.x = value_;
}

}  // namespace engine
