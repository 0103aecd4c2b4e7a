#pragma once

#include "engine/art/color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// An RGBA8 picture. Bytes are R, G, B, A in memory, row after row from the top, no padding
/// (SDL_PIXELFORMAT_RGBA32 on every platform). Alpha is straight, not premultiplied.
class Image {
 public:
  Image() = default;
  /// Negative sizes are taken as 0.
  Image(int width, int height, Color fill = Color::transparent());

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  /// Bytes per row.
  int pitch() const { return width_ * 4; }
  const uint8_t* data() const { return bytes_.data(); }
  uint8_t* data() { return bytes_.data(); }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  /// Transparent outside the picture.
  Color pixel(int x, int y) const;
  /// Ignored outside the picture; channels are clamped to 0..1.
  void setPixel(int x, int y, Color c);
  /// Draws c over the pixel (source-over with c.a as opacity). Ignored outside the picture.
  void blendPixel(int x, int y, Color c);
  void fill(Color c);
  /// Draws another picture over this one with its top-left corner at (x, y); clipped.
  void blendImage(const Image& source, int x, int y);

  /// Uncompressed 32-bit TGA, for looking at a picture while working on it. False on an I/O error.
  bool writeTga(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> bytes_;
};

}  // namespace engine
