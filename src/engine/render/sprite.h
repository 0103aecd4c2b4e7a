#pragma once
// A picture ready to draw: an immutable image, its pixels-per-unit and pivot. A sprite may be
// drawn on first use instead: its size is known at once, its pixels are drawn the first time
// something needs them (normally the first frame that shows it). Such a sprite can let its pixels
// go once a renderer has copied them (releasePixels) and draws the same pixels again when they
// are needed once more (another renderer, a lost texture).

#include "engine/art/image.h"
#include "engine/math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct Sprite {
  /// The pixels; null until drawn for a sprite drawn on first use (read them through pixels()).
  mutable std::shared_ptr<const Image> image;
  /// Image pixels per world unit: a 100 px wide picture at 100 is one unit wide.
  float pixelsPerUnit = 100;
  /// Point of the picture placed at the object's position, 0..1 from the lower left.
  Vec2 pivot{0.5f, 0.5f};
  std::string name;
  /// Unique for the life of the program; backends cache textures by it.
  uint64_t id = 0;

  /// A new sprite with a fresh id. A pixelsPerUnit ≤ 0 is taken as 100.
  static std::shared_ptr<const Sprite> make(Image image, float pixelsPerUnit = 100, std::string name = {},
                                            Vec2 pivot = {0.5f, 0.5f});
  /// A sprite of width × height pixels that `draw` draws when its pixels are first needed (on
  /// the main thread). A drawing of another size is scaled into that size's place: one log line.
  static std::shared_ptr<const Sprite> makeLazy(int width, int height, std::function<Image()> draw,
                                                float pixelsPerUnit = 100, std::string name = {},
                                                Vec2 pivot = {0.5f, 0.5f});
  int pixelWidth() const { return image ? image->width() : lazyWidth_; }
  int pixelHeight() const { return image ? image->height() : lazyHeight_; }
  /// Has pixels to show (known without drawing).
  bool hasPixels() const { return pixelWidth() > 0 && pixelHeight() > 0; }
  /// The pixels, drawn now if not yet; an empty image for a sprite without any.
  const Image& pixels() const;
  /// False while a sprite drawn on first use waits for its first use.
  bool drawn() const { return image != nullptr || drawnBefore_; }
  /// A sprite drawn on first use lets its pixels go (pixels() draws them again); the others keep
  /// theirs, having no way to make them anew.
  void releasePixels() const;
  /// Size in world units (pixels / pixelsPerUnit).
  Vec2 worldSize() const;
  /// A soft white round dot (particles with no sprite of their own).
  static std::shared_ptr<const Sprite> softDot();
  /// A 1×1 white pixel (plain rectangles).
  static std::shared_ptr<const Sprite> whitePixel();

 private:
  std::function<Image()> draw_;
  int lazyWidth_ = 0, lazyHeight_ = 0;
  mutable bool drawnBefore_ = false;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
