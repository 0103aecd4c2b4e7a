#pragma once
// A line of text in the world (floating scores, labels), centred vertically on the object's
// position and aligned horizontally by `align`. Scaled by the object's lossy scale (y).

#include "engine/art/color.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/text_align.h"

#include <optional>
#include <string>

namespace engine {

class TextRenderer : public Component {
 public:
  DrawRole drawRole() const override { return DrawRole::Text; }
  /// Drawn translated, as UIText::text.
  std::string text;
  /// Font size (em height) in world units.
  float height = 0.5f;
  Color color = Color::white();
  TextAlign align = TextAlign::Center;
  bool bold = false;
  std::optional<Color> outline;
  /// Widest a line may be, in world units (scaled as `height`): a longer text takes more lines,
  /// then a smaller size. 0: one line of any width.
  float maxWidth = 0;
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
};

}  // namespace engine
