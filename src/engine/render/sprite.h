#pragma once
// A picture ready to draw: an immutable image, its pixels-per-unit and pivot.

#include "engine/art/image.h"
#include "engine/math.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct Sprite {
  std::shared_ptr<const Image> image;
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
  int pixelWidth() const { return image ? image->width() : 0; }
  int pixelHeight() const { return image ? image->height() : 0; }
  /// Size in world units (pixels / pixelsPerUnit).
  Vec2 worldSize() const;
  /// A soft white round dot (particles with no sprite of their own).
  static std::shared_ptr<const Sprite> softDot();
  /// A 1×1 white pixel (plain rectangles).
  static std::shared_ptr<const Sprite> whitePixel();
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
