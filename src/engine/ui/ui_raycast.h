#pragma once
// Pointer hits on the UI: screen pixels, origin bottom left.

#include "engine/math.h"

#include <vector>

namespace engine {

class Engine;
class UIElement;
class Component;

namespace ui {

/// Shown raycast-target elements under the point, topmost first (reverse drawing order).
std::vector<UIElement*> raycastAll(Engine& engine, Vec2 screenPx);
/// The topmost one, or nullptr.
UIElement* raycast(Engine& engine, Vec2 screenPx);
/// The first UIButton or UISlider on the topmost hit's object or its ancestors; nullptr if none.
Component* handlerAt(Engine& engine, Vec2 screenPx);
/// True when the pointer, or any touch, is over a shown raycast-target element.
bool pointerOverUI(Engine& engine);

}  // namespace ui
}  // namespace engine
