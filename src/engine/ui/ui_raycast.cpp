/*
 * Finds what lies under a screen point by testing the frames visitUI reports. They come bottom to
 * top, so the last match is the topmost. handlerAt climbs from that hit to a button or slider, and
 * pointerOverUI also tests the touches.
 */
#include "engine/ui/ui_raycast.h"

#include "engine/engine.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_slider.h"

#include <algorithm>

namespace engine::ui {

std::vector<UIElement*> raycastAll(Engine& engine, Vec2 p) {
  std::vector<UIElement*> hits;
  visitUI(engine, [&](UIElement& e, const UIFrame& f) {
    if (e.raycastTarget && f.screenRect().contains(p)) hits.push_back(&e);
  });
  std::reverse(hits.begin(), hits.end());
  return hits;
}

UIElement* raycast(Engine& engine, Vec2 p) {
  UIElement* top = nullptr;
  visitUI(engine, [&](UIElement& e, const UIFrame& f) {
    if (e.raycastTarget && f.screenRect().contains(p)) top = &e;
  });
  return top;
}

Component* handlerAt(Engine& engine, Vec2 p) {
  UIElement* hit = raycast(engine, p);
  for (GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent()) {
    // Tests enabled but not interactable, so a control that is not interactable still takes the
    // hit before its ancestors do. On one object a button wins over a slider.
    if (auto* b = o->getComponent<UIButton>(); b && b->enabled()) return b;
    if (auto* s = o->getComponent<UISlider>(); s && s->enabled()) return s;
  }
  return nullptr;
}

bool pointerOverUI(Engine& engine) {
  Input& in = engine.input();
  if (raycast(engine, in.pointer())) return true;
  return std::any_of(in.touches().begin(), in.touches().end(),
                     [&](const Touch& t) { return raycast(engine, t.position) != nullptr; });
}

}  // namespace engine::ui
