#pragma once
// Fits an interface board panel to the screen once, when its scene starts: the panel is scaled
// to the reference width of `gameBoardScaler`, and shrunk further when that width would not fit
// on the screen. A later change of screen size has no effect.

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class UIElement;
class Canvas;
}  // namespace engine

class BoardSizeController final : public engine::Component {
 public:
  /// Its width is the reference width of the board.
  engine::Ref<engine::UIElement> gameBoardScaler;
  /// The rectangle that is scaled.
  engine::Ref<engine::UIElement> gameBoard;
  /// The interface root; its scale converts interface units to screen pixels.
  engine::Ref<engine::Canvas> mainCanvas;

  void start() override;
};
