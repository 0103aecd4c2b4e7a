/*
 * Gives the size to draw at: an explicit size wins over the sprite's own.
 */
#include "engine/render/sprite_renderer.h"

namespace engine {

Vec2 SpriteRenderer::drawSize() const {
  if (size) return *size;
  return sprite ? sprite->worldSize() : Vec2{};
}

}  // namespace engine
