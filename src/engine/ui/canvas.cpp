/*
 * Answers a canvas's rectangle and scale from a frame computed anew on each call.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/ui_layout.h"

namespace engine {

Rect Canvas::screenRect() const {
  return canvasFrame(*this).screenRect();
}

float Canvas::pixelScale() const {
  return canvasFrame(*this).scale.y;
}

}  // namespace engine
