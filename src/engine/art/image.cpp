/*
 * Holds a picture as rows of four bytes per pixel, red, green, blue and alpha, from the top down.
 * Colours are floats at the interface and become bytes in setPixel, through which fill and
 * blendPixel also write. Coordinates outside the picture are ignored on writing and read as
 * transparent, so callers may draw across the edges.
 */
#include "engine/art/image.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace engine {

namespace {

// The negated test sends NaN to 0 as well, before the conversion to int. An input of 0.5 gives
// 127.5 and rounds up to 128.
uint8_t toByte(float v) {
  // lround without the library call (every picture is drawn through here); the same bytes.
  if (!(v > 0.0f)) return 0;
  float x = std::min(v, 1.0f) * 255.0f;
  int whole = static_cast<int>(x);
  return static_cast<uint8_t>(whole + (x - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

float toUnit(uint8_t v) {
  return static_cast<float>(v) / 255.0f;
}

}  // namespace

Image::Image(int width, int height, Color fill) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  // Widening before multiplying keeps the byte count of a large picture from overflowing int.
  bytes_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  this->fill(fill);
}

Color Image::pixel(int x, int y) const {
  if (!contains(x, y)) return Color::transparent();
  const uint8_t* p = &bytes_[(static_cast<size_t>(y) * width_ + x) * 4];
  return {toUnit(p[0]), toUnit(p[1]), toUnit(p[2]), toUnit(p[3])};
}

void Image::setPixel(int x, int y, Color c) {
  if (!contains(x, y)) return;
  uint8_t* p = &bytes_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = toByte(c.r);
  p[1] = toByte(c.g);
  p[2] = toByte(c.b);
  p[3] = toByte(c.a);
}

void Image::blendPixel(int x, int y, Color c) {
  if (!contains(x, y)) return;
  float sa = std::clamp(c.a, 0.0f, 1.0f);
  if (sa <= 0.0f) return;
  Color d = pixel(x, y);
  // The early return above guarantees sa > 0, so outA is positive and the division below is valid.
  // Half-opaque over half-opaque gives 0.5 + 0.5 * 0.5 = 0.75.
  float outA = sa + d.a * (1.0f - sa);
  // Straight alpha: weigh the destination by its own coverage so that drawing over a
  // transparent pixel keeps the source colour instead of darkening it towards black.
  auto mix = [&](float s, float dc) { return (s * sa + dc * d.a * (1.0f - sa)) / outA; };
  setPixel(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA});
}

// Replaces every pixel, alpha included, without blending.
void Image::fill(Color c) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) setPixel(x, y, c);
}

// x and y may be negative; blendPixel drops whatever falls outside.
void Image::blendImage(const Image& source, int x, int y) {
  for (int sy = 0; sy < source.height(); ++sy)
    for (int sx = 0; sx < source.width(); ++sx) blendPixel(x + sx, y + sy, source.pixel(sx, sy));
}

bool Image::writeTga(const std::string& path) const {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  uint8_t header[18] = {};
  header[2] = 2;  // uncompressed true-colour
  // TGA stores sizes as 16 bits, low byte first: a width of 300 becomes 44, 1.
  header[12] = static_cast<uint8_t>(width_ & 0xFF);
  header[13] = static_cast<uint8_t>(width_ >> 8);
  header[14] = static_cast<uint8_t>(height_ & 0xFF);
  header[15] = static_cast<uint8_t>(height_ >> 8);
  header[16] = 32;
  header[17] = 0x28;  // 8 alpha bits, rows from the top
  out.write(reinterpret_cast<const char*>(header), sizeof header);
  for (size_t i = 0; i + 3 < bytes_.size(); i += 4) {
    // TGA wants blue first, so red and blue change places.
    const char bgra[4] = {static_cast<char>(bytes_[i + 2]), static_cast<char>(bytes_[i + 1]),
                          static_cast<char>(bytes_[i]), static_cast<char>(bytes_[i + 3])};
    out.write(bgra, 4);
  }
  return static_cast<bool>(out);
}

}  // namespace engine
