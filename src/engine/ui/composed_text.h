#pragma once
// A text made of words and numbers (trf("Keep playing with {} more moves?", 12)) written into the
// UIText (or world TextRenderer) beside it when it is shown and again whenever the language changes, so a
// text composed once, as a scene is built, never stays in the language it was built in.

#include "engine/component.h"

#include <functional>
#include <string>

namespace engine {

class ComposedText final : public Component {
 public:
  /// Composes the text in the language in use; called on the main thread, may not be empty.
  std::function<std::string()> compose;

  void onEnable() override { write(); }
  void update() override;

 private:
  void write();
  unsigned writtenFor_ = 0;
};

class TextRenderer;
class UIText;
/// Sets `text`'s object up to compose its text with `compose` (see ComposedText); returns `text`.
UIText& composed(UIText& text, std::function<std::string()> compose);
TextRenderer& composed(TextRenderer& text, std::function<std::string()> compose);

}  // namespace engine
