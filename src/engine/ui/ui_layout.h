#pragma once
// How UI rectangles are laid out (shared by drawing, hits and the elements themselves).

#include "engine/render/rect.h"

#include <functional>
#include <optional>

namespace engine {

class Canvas;
class Engine;
class GameObject;
class UIElement;

/// A laid-out rectangle: its pivot point in screen pixels, pixels per canvas unit, its size in
/// canvas units, its pivot and its summed rotation.
struct UIFrame {
  Vec2 pivotPx;
  Vec2 scale{1, 1};
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};
  float rotation = 0;
  Canvas* canvas = nullptr;

  Rect screenRect() const;
};

/// The root frame of a canvas (the whole canvas rectangle).
UIFrame canvasFrame(const Canvas& canvas);
/// Lays out `obj` inside `parent`; `element` is the rectangle to use (null: the object's first
/// UIElement, or a pass-through of the parent's rectangle when it has none).
UIFrame childFrame(const UIFrame& parent, const GameObject& obj, const UIElement* element = nullptr);
/// Frame of an object through its ancestors up to a Canvas; nullopt without a canvas.
std::optional<UIFrame> uiFrame(const GameObject& obj, const UIElement* element = nullptr);

/// Every shown UI element of every shown canvas, in drawing order.
void visitUI(Engine& engine, const std::function<void(UIElement&, const UIFrame&)>& visit);

}  // namespace engine
