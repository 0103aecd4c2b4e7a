#pragma once

#include "engine/art/color.h"
#include "engine/render/text_align.h"
#include "engine/ui/ui_element.h"

#include <optional>
#include <string>

namespace engine {

/// A line of text in its rectangle: aligned horizontally by `align`, centred vertically.
/// It stays inside the rectangle: wrapped into lines when asked, then set smaller (down to
/// `kSmallestTextScale` of its size, engine/render/text_layout.h) where it would leave it.
/// Not a raycast target unless asked.
class UIText : public UIElement {
 public:
  DrawRole drawRole() const override { return DrawRole::UIText; }
  UIText() = default;
  explicit UIText(std::string t) : text(std::move(t)) {}

  /// Drawn translated (engine/language/translation.h): an English text marked with N_() follows
  /// a change of language at once; a text composed with tr() is already in the language.
  std::string text;
  /// Font size (em height) in canvas units.
  float fontSize = 36;
  Color color = Color::white();
  TextAlign align = TextAlign::Center;
  bool bold = false;
  /// Breaks at spaces into lines no wider than the rectangle, stacked about its middle.
  bool wrap = false;
  /// Set smaller where it would leave the rectangle (a side of 0 sets no limit).
  bool shrink = true;
  std::optional<Color> outline;
  std::optional<Color> shadow;
};

}  // namespace engine
