/*
 * Paints balls, discs, rings, glows, panels and stars into new Images by handing a distance
 * function and a colour to paintUnit or paintShape. Later layers blend over earlier ones, so the
 * order of the paint calls decides what ends up on top. Round shapes and stars work in unit space,
 * where a pixel is 2 / size wide, while panels work in pixels. An empty picture is returned before
 * any division by its size.
 */
#include "engine/art/sprite_toolkit.h"

#include "engine/art/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

struct Vec3 {
  float x, y, z;
};

Vec3 normalized(Vec3 v) {
  float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return {v.x / len, v.y / len, v.z / len};
}

float dot3(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Key light from the upper left and in front, as on a glossy toy ball.
const Vec3 kLight = normalized({-0.55f, -0.65f, 0.75f});
// Halfway between the light and a viewer straight ahead at (0, 0, 1), for the highlight. It reads
// kLight, so it must stay below it.
const Vec3 kHalf = normalized({kLight.x, kLight.y, kLight.z + 1.0f});

Color lightSphere(Color base, float u, float v) {
  // Anti-aliased edge pixels can lie just outside the ball; the cap keeps the square root below
  // from going negative.
  float r2 = std::min(u * u + v * v, 1.0f);
  Vec3 n{u, v, std::sqrt(1.0f - r2)};
  float diffuse = std::max(dot3(n, kLight), 0.0f);
  float rim = std::pow(1.0f - n.z, 2.0f);
  float spec = std::pow(std::max(dot3(n, kHalf), 0.0f), 60.0f);
  // Light bounced from below keeps the lower edge from going flat black.
  float bounce = smoothstep(0.3f, 1.0f, v) * (1.0f - n.z) * 0.25f;
  // At the ball's centre diffuse is about 0.66 and rim is 0, so the base is darkened by about 0.1.
  Color c = base.darker(0.3f * (1.0f - diffuse) + 0.3f * rim);
  c = c.lighter(0.3f * diffuse * diffuse * diffuse + bounce);
  c = c.lighter(spec * 0.9f);
  c.a = base.a;
  return c;
}

}  // namespace

Image shadedSphere(int size, Color base) {
  return shadedSphere(size, [base](float, float) { return base; });
}

Image shadedSphere(int size, const SphereSurface& surface) {
  Image image(size, size);
  if (image.empty()) return image;
  // Holds the edge half a pixel inside the picture, so the anti-aliasing ramp is not cut off: at
  // size 32 the radius is 15.5 pixels.
  float radius = 1.0f - 1.0f / static_cast<float>(size);
  paintUnit(
      image, [radius](Vec2f p) { return sdf::circle(p, {}, radius); },
      [&](Vec2f p) {
        // Rescaled so that the surface function sees the rim at distance 1 whatever the picture's
        // size.
        float u = p.x / radius;
        float v = p.y / radius;
        return lightSphere(surface(u, v), u, v);
      });
  // A soft gloss window at the upper left sells the "glossy" look at small sizes.
  paintUnit(
      image,
      [radius](Vec2f p) {
        // Stretching y before measuring flattens the circle into an ellipse, whose centre lies at
        // y = -0.6 / 1.45, about -0.41.
        return sdf::circle({p.x * 1.0f, p.y * 1.45f}, {-0.36f, -0.6f}, 0.26f * radius);
      },
      [](Vec2f p) {
        // Opacity falls from 0.65 at the top of the window to 0.1 at its bottom.
        float t = smoothstep(-0.75f, -0.3f, p.y);
        return Color::white().withAlpha(0.55f * (1.0f - t) + 0.1f);
      });
  return image;
}

Image disc(int size, Color color) {
  Image image(size, size);
  if (image.empty()) return image;
  float radius = 1.0f - 1.0f / static_cast<float>(size);
  paintUnit(
      image, [radius](Vec2f p) { return sdf::circle(p, {}, radius); }, color);
  return image;
}

Image ring(int size, Color color, float thickness) {
  Image image(size, size);
  if (image.empty()) return image;
  float unit = 2.0f / static_cast<float>(size);
  float halfWidth = std::max(thickness, 1.0f) * 0.5f * unit;
  // The outer edge stays half a pixel inside the picture. Size 20 and thickness 2 give unit 0.1,
  // halfWidth 0.1 and radius 0.85, so the ring ends at 0.95.
  float radius = 1.0f - unit * 0.5f - halfWidth;
  paintUnit(
      image, [=](Vec2f p) { return sdf::ring(p, {}, radius, halfWidth); }, color);
  return image;
}

Image softDot(int size, Color color) {
  Image image(size, size);
  if (image.empty()) return image;
  paintUnit(
      image, [](Vec2f p) { return sdf::circle(p, {}, 1.0f); },
      [color](Vec2f p) {
        float r = std::min(length(p), 1.0f);
        // The exponential alone would still be about 0.02 at the rim; the second factor brings it
        // to exactly 0.
        float falloff = std::exp(-4.0f * r * r) * (1.0f - r * r);
        return color.withAlpha(color.a * falloff);
      });
  return image;
}

Image roundedPanel(int width, int height, float radius, Color fill, Color border, float borderWidth) {
  Image image(width, height);
  if (image.empty()) return image;
  float w = static_cast<float>(width);
  float h = static_cast<float>(height);
  radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
  Vec2f centre{w * 0.5f, h * 0.5f};
  Vec2f half{w * 0.5f, h * 0.5f};
  auto outer = [=](Vec2f p) { return sdf::roundedBox(p, centre, half, radius); };
  if (borderWidth > 0.0f) {
    // Covers the whole panel, not just its edge; the smaller fill painted afterwards leaves the
    // border showing around it.
    paintShape(image, outer, [border](Vec2f) { return border; });
  }
  float inset = std::max(borderWidth, 0.0f);
  Vec2f innerHalf{std::max(half.x - inset, 0.0f), std::max(half.y - inset, 0.0f)};
  // Shrinking the radius by the border keeps both corner arcs on one centre: radius 12 with a
  // border of 3 gives 9.
  float innerRadius = std::max(radius - inset, 0.0f);
  paintShape(
      image, [=](Vec2f p) { return sdf::roundedBox(p, centre, innerHalf, innerRadius); },
      [=](Vec2f p) {
        float t = p.y / h;
        return lerp(fill.lighter(0.12f), fill.darker(0.1f), t).withAlpha(fill.a);
      });
  return image;
}

std::array<Vec2f, 10> starCorners(float outer, float inner) {
  std::array<Vec2f, 10> corners;
  for (int i = 0; i < 10; ++i) {
    // Starts at -90 degrees, which is up because y points down, and steps by 36; even corners are
    // tips, odd ones notches.
    float angle =
        -std::numbers::pi_v<float> / 2.0f + static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
    float r = (i % 2 == 0) ? outer : inner;
    corners[i] = {std::cos(angle) * r, std::sin(angle) * r};
  }
  return corners;
}

Image star(int size, Color fill, Color outline) {
  Image image(size, size);
  if (image.empty()) return image;
  // The lower points reach only cos(36°) below the centre, so drop the centre to fill the square.
  std::array<Vec2f, 10> corners = starCorners(1.0f, 0.42f);
  // Half the spare room, about 0.095: the star then spans about -0.905 to 0.905 instead of -1 to
  // 0.809.
  float shift = (1.0f - std::cos(std::numbers::pi_v<float> / 5.0f)) * 0.5f;
  float scale = 1.0f - 1.5f / static_cast<float>(size);
  for (Vec2f& c : corners) c = {c.x * scale, (c.y + shift) * scale};
  float outlineWidth = 0.09f;
  paintUnit(
      image, [&](Vec2f p) { return sdf::polygon(p, corners); }, outline);
  // Adding to the distance shrinks the shape, so the outline stays visible as a band 0.09 units
  // wide, about 2.9 pixels at size 64.
  paintUnit(
      image, [&](Vec2f p) { return sdf::polygon(p, corners) + outlineWidth; },
      [fill](Vec2f p) { return lerp(fill.lighter(0.35f), fill.darker(0.1f), (p.y + 1.0f) * 0.5f); });
  return image;
}

}  // namespace engine
