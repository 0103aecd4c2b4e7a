/*
 * Sizes an image from its sprite, at 100 canvas units per world unit.
 */
#include "engine/ui/ui_image.h"

namespace engine {

void UIImage::setNativeSize() {
  if (!sprite) return;
  size = sprite->worldSize() * 100;
}

}  // namespace engine
