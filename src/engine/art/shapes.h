#pragma once

#include "engine/art/image.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {

struct Vec2f {
  float x = 0.0f;
  float y = 0.0f;
};

inline Vec2f operator+(Vec2f a, Vec2f b) {
  return {a.x + b.x, a.y + b.y};
}
inline Vec2f operator-(Vec2f a, Vec2f b) {
  return {a.x - b.x, a.y - b.y};
}
inline Vec2f operator*(Vec2f a, float k) {
  return {a.x * k, a.y * k};
}
inline float dot(Vec2f a, Vec2f b) {
  return a.x * b.x + a.y * b.y;
}
inline float length(Vec2f a) {
  return std::sqrt(dot(a, a));
}

/// Signed distances: negative inside, positive outside, in the units of the point given.
namespace sdf {

inline float circle(Vec2f p, Vec2f centre, float radius) {
  return length(p - centre) - radius;
}

/// A box of half size `half` with corners rounded by `radius` (radius ≤ the smaller half).
float roundedBox(Vec2f p, Vec2f centre, Vec2f half, float radius);

/// A stroke from a to b with round caps, `halfWidth` thick on each side.
float segment(Vec2f p, Vec2f a, Vec2f b, float halfWidth);

/// Any simple polygon (convex or not), corners in order.
float polygon(Vec2f p, std::span<const Vec2f> corners);

/// A ring of the given centre-line radius and half thickness.
inline float ring(Vec2f p, Vec2f centre, float radius, float halfWidth) {
  return std::abs(length(p - centre) - radius) - halfWidth;
}

inline float unite(float a, float b) {
  return std::min(a, b);
}
inline float intersect(float a, float b) {
  return std::max(a, b);
}
inline float subtract(float a, float cut) {
  return std::max(a, -cut);
}

}  // namespace sdf

/// Share of a pixel covered by a shape whose signed distance at the pixel centre is d pixels:
/// a one-pixel ramp gives clean anti-aliased edges at any size.
inline float coverage(float d) {
  return std::clamp(0.5f - d, 0.0f, 1.0f);
}

/// Hermite step from 0 at e0 to 1 at e1.
inline float smoothstep(float e0, float e1, float x) {
  float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

/// Draws a shape over the picture. `distance(p)` is the signed distance in pixels of the pixel
/// centre p (pixel units, origin top-left); `shade(p)` its colour before coverage.
template <class Distance, class Shade>
void paintShape(Image& image, Distance&& distance, Shade&& shade) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      Vec2f p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      float cover = coverage(distance(p));
      if (cover <= 0.0f) continue;
      Color c = shade(p);
      c.a *= cover;
      image.blendPixel(x, y, c);
    }
  }
}

/// Like paintShape but in unit space: the picture's centre is (0, 0) and half its smaller side
/// is 1, y pointing down. Distances are returned in unit space too.
template <class Distance, class Shade>
void paintUnit(Image& image, Distance&& distance, Shade&& shade) {
  float half = static_cast<float>(std::min(image.width(), image.height())) * 0.5f;
  Vec2f centre{static_cast<float>(image.width()) * 0.5f, static_cast<float>(image.height()) * 0.5f};
  auto toUnit = [=](Vec2f p) { return (p - centre) * (1.0f / half); };
  paintShape(
      image, [&](Vec2f p) { return distance(toUnit(p)) * half; }, [&](Vec2f p) { return shade(toUnit(p)); });
}

/// One colour everywhere, in unit space.
template <class Distance>
void paintUnit(Image& image, Distance&& distance, Color color) {
  paintUnit(image, distance, [color](Vec2f) { return color; });
}

}  // namespace engine
