#pragma once
// A rectangle of the UI, laid out against its parent's rectangle (the parent object's
// UIElement, or the canvas for an element whose parent is the Canvas object). Objects between
// without a UIElement pass their parent's rectangle through, offset by their local position.
//
// Layout, in canvas units: the anchor point is anchorMin..anchorMax of the parent rectangle
// (equal anchors: a point; different: the element stretches and `size` is added to the
// stretched size). The object's transform localPosition is the offset of the element's pivot
// from that anchor point; localScale scales the element and its children about the pivot.
// Hidden = object inactive (or component disabled for drawing/hits).

#include "engine/component.h"
#include "engine/render/rect.h"

namespace engine {

class Canvas;

class UIElement : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  /// Size in canvas units (added to the stretched size when the anchors differ).
  Vec2 size{100, 100};
  /// Point of the rectangle at its position, 0..1 from the lower left.
  Vec2 pivot{0.5f, 0.5f};
  /// Takes pointer hits (and so blocks the game below).
  bool raycastTarget = false;

  void setAnchor(Vec2 a) { anchorMin = anchorMax = a; }
  /// Fills the parent rectangle exactly.
  void stretchToParent();

  /// The rectangle in screen pixels (origin bottom left), scales included.
  Rect screenRect() const;
  /// Screen pixels per canvas unit for this element's content (canvas scale × local scales).
  Vec2 pixelScale() const;
  /// Rotation in degrees, summed over the UI ancestors (drawing only; hits ignore it).
  float screenRotation() const;
  /// The canvas this element lays out in; nullptr when none is above it (then it is not drawn).
  Canvas* canvas() const;
  /// Visible and hit-testable: enabled and its object active.
  bool shown() const { return isActiveAndEnabled(); }
};

}  // namespace engine
