/*
 * Answers queries about one element by laying out its chain of ancestors on each call. With no
 * canvas above it, each query returns a neutral value.
 */
#include "engine/ui/ui_element.h"

#include "engine/game_object.h"
#include "engine/ui/ui_layout.h"

namespace engine {

void UIElement::stretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  size = {0, 0};
  gameObject().transform().setLocalPosition({0, 0});
}

Rect UIElement::screenRect() const {
  // Passing this matters on an object with several elements: layout would otherwise use the first
  // one's rectangle.
  auto f = uiFrame(gameObject(), this);
  return f ? f->screenRect() : Rect{};
}

Vec2 UIElement::pixelScale() const {
  auto f = uiFrame(gameObject(), this);
  return f ? f->scale : Vec2{1, 1};
}

float UIElement::screenRotation() const {
  auto f = uiFrame(gameObject(), this);
  return f ? f->rotation : 0;
}

Canvas* UIElement::canvas() const {
  auto f = uiFrame(gameObject(), this);
  return f ? f->canvas : nullptr;
}

}  // namespace engine
