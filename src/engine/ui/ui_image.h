#pragma once

#include "engine/art/color.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_element.h"

namespace engine {

/// A picture filling its rectangle; with no sprite, a plain rectangle of `color`.
class UIImage : public UIElement {
 public:
  DrawRole drawRole() const override { return DrawRole::UIImage; }
  UIImage() { raycastTarget = true; }
  explicit UIImage(SpritePtr s) : sprite(std::move(s)) { raycastTarget = true; }

  SpritePtr sprite;
  Color color = Color::white();
  /// Fit the picture inside the rectangle keeping its proportions (centred).
  bool preserveAspect = false;
  /// Share of the picture shown from the left (progress bars), 0..1.
  float fillAmount = 1;

  /// size = the sprite's pixel size × 100 / pixelsPerUnit (nothing without a sprite).
  void setNativeSize();
};

}  // namespace engine
