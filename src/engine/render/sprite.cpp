/*
 * Builds sprites either from a finished image or from a drawing function that runs when the pixels
 * are first asked for. Both kinds take their id from one shared counter. A lazy sprite reports its
 * promised size until drawn, and its drawing is forced to that size, so measurements hold across
 * drawing, release and redrawing.
 */
#include "engine/render/sprite.h"

#include "engine/art/sprite_toolkit.h"
#include "engine/platform/log.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace engine {

namespace {
// Starts at 1, leaving 0 for a sprite that was never given an id.
std::atomic<uint64_t> nextId{1};

/// Nearest-pixel scaling: only for a drawing that broke its promised size.
Image resized(const Image& source, int w, int h) {
  Image out(w, h);
  if (source.empty()) return out;
  // Integer division rounds down, so the source index stays in range: from 3 pixels to 2, columns
  // 0 and 1 read 0 and 1.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      out.setPixel(x, y, source.pixel(x * source.width() / w, y * source.height() / h));
  return out;
}
}  // namespace

SpritePtr Sprite::make(Image image, float pixelsPerUnit, std::string name, Vec2 pivot) {
  auto s = std::make_shared<Sprite>();
  s->image = std::make_shared<const Image>(std::move(image));
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  s->pivot = pivot;
  s->name = std::move(name);
  s->id = nextId++;
  return s;
}

SpritePtr Sprite::makeLazy(int width, int height, std::function<Image()> draw, float pixelsPerUnit,
                           std::string name, Vec2 pivot) {
  auto s = std::make_shared<Sprite>();
  s->draw_ = std::move(draw);
  s->lazyWidth_ = std::max(width, 0);
  s->lazyHeight_ = std::max(height, 0);
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  s->pivot = pivot;
  s->name = std::move(name);
  s->id = nextId++;
  return s;
}

// The reference points into the held image, so releasePixels() on a lazy sprite can end its life;
// call again afterwards.
const Image& Sprite::pixels() const {
  static const Image none;
  if (!image && draw_) {
    Image drawn = draw_();
    if (drawn.width() != lazyWidth_ || drawn.height() != lazyHeight_) {
      // Sizes were handed out already: keep them, and say so once.
      if (!drawnBefore_)
        log::warn("render", "sprite '{}' was drawn {}x{}, promised {}x{}", name, drawn.width(),
                  drawn.height(), lazyWidth_, lazyHeight_);
      drawn = resized(drawn, lazyWidth_, lazyHeight_);
    }
    image = std::make_shared<const Image>(std::move(drawn));
    // Survives releasePixels(), which keeps later redraws from repeating the warning.
    drawnBefore_ = true;
  }
  return image ? *image : none;
}

void Sprite::releasePixels() const {
  if (draw_) image.reset();
}

Vec2 Sprite::worldSize() const {
  return Vec2{static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight())} / pixelsPerUnit;
}

SpritePtr Sprite::softDot() {
  // Shared by every engine: it is immutable.
  static const SpritePtr dot = make(engine::softDot(32, Color::white()), 32, "softDot");
  return dot;
}

// One pixel at one pixel per unit makes worldSize() 1×1.
SpritePtr Sprite::whitePixel() {
  static const SpritePtr pixel = make(Image(1, 1, Color::white()), 1, "whitePixel");
  return pixel;
}

}  // namespace engine
