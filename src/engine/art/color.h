#pragma once

#include <cstdint>

namespace engine {

/// A colour with straight (not premultiplied) alpha, every channel in 0..1.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  /// 0xRRGGBB, as colours are written in design tools.
  static Color fromHex(uint32_t rgb, float alpha = 1.0f);
  static Color transparent() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
  /// Towards white by t (0 keeps the colour, 1 is white); alpha is kept.
  Color lighter(float t) const;
  /// Towards black by t; alpha is kept.
  Color darker(float t) const;
  /// Rec. 709 luma, used to compare brightness.
  float luminance() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
};

/// Every channel, alpha included, interpolated; t is clamped to 0..1.
Color lerp(Color from, Color to, float t);

/// Hue, saturation and value in 0..1 each (hue wraps).
Color fromHsv(float hue, float saturation, float value, float alpha = 1.0f);

}  // namespace engine
