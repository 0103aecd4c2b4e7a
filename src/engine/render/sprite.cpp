#include "engine/render/sprite.h"

#include "engine/art/sprite_toolkit.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> nextId{1};
}

SpritePtr Sprite::make(Image image, float pixelsPerUnit, std::string name, Vec2 pivot) {
  auto s = std::make_shared<Sprite>();
  s->image = std::make_shared<const Image>(std::move(image));
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  s->pivot = pivot;
  s->name = std::move(name);
  s->id = nextId++;
  return s;
}

Vec2 Sprite::worldSize() const {
  return Vec2{static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight())} / pixelsPerUnit;
}

SpritePtr Sprite::softDot() {
  // Shared by every engine: it is immutable.
  static const SpritePtr dot = make(engine::softDot(32, Color::white()), 32, "softDot");
  return dot;
}

SpritePtr Sprite::whitePixel() {
  static const SpritePtr pixel = make(Image(1, 1, Color::white()), 1, "whitePixel");
  return pixel;
}

}  // namespace engine
