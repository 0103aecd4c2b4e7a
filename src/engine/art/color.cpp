/*
 * Colour arithmetic on float channels: lighter and darker are blends towards white or black
 * through the clamped lerp, while fromHex and fromHsv build colours from other notations.
 */
#include "engine/art/color.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Color::fromHex(uint32_t rgb, float alpha) {
  // For 0xFF8000 the shifts give 255, 128 and 0, so about 1, 0.5 and 0.
  auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFu) / 255.0f; };
  return {channel(16), channel(8), channel(0), alpha};
}

Color Color::lighter(float t) const {
  // White takes this colour's own alpha, so the blend leaves alpha unchanged.
  return lerp(*this, Color::white().withAlpha(a), t);
}

Color Color::darker(float t) const {
  return lerp(*this, Color::black().withAlpha(a), t);
}

Color lerp(Color from, Color to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

Color fromHsv(float hue, float saturation, float value, float alpha) {
  hue = hue - std::floor(hue);
  float h = hue * 6.0f;
  // A tiny negative hue can round up to exactly 1 after wrapping, making h 6; the modulo brings it
  // back to sector 0.
  int sector = static_cast<int>(h) % 6;
  float f = h - std::floor(h);
  float p = value * (1.0f - saturation);
  float q = value * (1.0f - saturation * f);
  float t = value * (1.0f - saturation * (1.0f - f));
  switch (sector) {
    case 0:
      return {value, t, p, alpha};
    case 1:
      return {q, value, p, alpha};
    case 2:
      return {p, value, t, alpha};
    case 3:
      return {p, q, value, alpha};
    case 4:
      return {t, p, value, alpha};
    default:
      return {value, p, q, alpha};
  }
}

}  // namespace engine
