#include "art/effects_art.h"

#include "engine/art/shapes.h"
#include "engine/art/sprite_toolkit.h"

#include <algorithm>
#include <cmath>

namespace art {

using engine::Color;
using engine::Image;
using engine::Vec2f;
namespace sdf = engine::sdf;

Image targetStar(int sizePx) {
  if (sizePx <= 0) return {};
  Image image = engine::star(sizePx, Color::fromHex(0xFFD23A), Color::fromHex(0xC27A00));
  // A small shine on the upper-left arm.
  engine::paintUnit(
      image,
      [](Vec2f p) {
        return sdf::circle({p.x, p.y * 1.4f}, {-0.18f, -0.1f}, 0.12f);
      },
      Color::white().withAlpha(0.6f));
  return image;
}

Image explosionParticle(int sizePx, Color tint) {
  if (sizePx <= 0) return {};
  Image image = engine::softDot(sizePx, tint.lighter(0.3f).withAlpha(0.7f));
  // A four-pointed sparkle: two thin diamonds crossed.
  const Vec2f vertical[] = {{0.0f, -0.95f}, {0.16f, 0.0f}, {0.0f, 0.95f}, {-0.16f, 0.0f}};
  const Vec2f horizontal[] = {{-0.95f, 0.0f}, {0.0f, -0.16f}, {0.95f, 0.0f}, {0.0f, 0.16f}};
  engine::paintUnit(
      image, [&](Vec2f p) { return sdf::unite(sdf::polygon(p, vertical), sdf::polygon(p, horizontal)); },
      [=](Vec2f p) { return tint.lighter(0.75f - 0.4f * std::min(length(p), 1.0f)); });
  return image;
}

Image softParticle(int sizePx) {
  return engine::softDot(sizePx, Color::white());
}

Image flameParticle(int sizePx) {
  if (sizePx <= 0) return {};
  Image image(sizePx, sizePx);
  // A teardrop: a circle low down blended into a point at the top.
  auto drop = [](Vec2f p, float scale) {
    const Vec2f tip[] = {{-0.5f, 0.25f}, {0.0f, -0.95f}, {0.5f, 0.25f}};
    Vec2f q = p * (1.0f / scale);
    return sdf::unite(sdf::circle(q, {0.0f, 0.35f}, 0.55f), sdf::polygon(q, tip)) * scale;
  };
  engine::paintUnit(
      image, [&](Vec2f p) { return drop(p, 1.0f); },
      [](Vec2f p) {
        return lerp(Color::fromHex(0xE8301C, 0.8f), Color::fromHex(0xFF9A1E), (p.y + 1.0f) / 2.0f);
      });
  engine::paintUnit(
      image,
      [&](Vec2f p) {
        return drop({p.x, p.y - 0.2f}, 0.55f);
      },
      Color::fromHex(0xFFE25A, 0.9f));
  return image;
}

Image potPicture(int widthPx, int heightPx, Color color) {
  Image image(widthPx, heightPx);
  if (image.empty()) return image;
  float w = static_cast<float>(widthPx);
  float h = static_cast<float>(heightPx);
  float lip = std::max(3.0f, h * 0.16f);
  // The body: the lower half of a wide rounded box, seen from the front, below a rim.
  Vec2f centre{w * 0.5f, lip * 0.5f};
  Vec2f half{w * 0.5f - 1.5f, h - lip * 0.5f - 1.0f};
  float round = std::min(half.x, half.y) * 0.9f;
  engine::paintShape(
      image,
      [=](Vec2f p) { return sdf::intersect(sdf::roundedBox(p, centre, half, round), lip * 0.5f - p.y); },
      [=](Vec2f p) {
        // Lit from the upper left like the balls.
        float dark = 0.3f * (p.x / w) + 0.2f * (p.y / h);
        return color.darker(dark).lighter(0.25f * (1.0f - p.x / w) * (1.0f - p.y / h));
      });
  Vec2f rimCentre{w * 0.5f, lip * 0.5f + 0.5f};
  engine::paintShape(
      image,
      [=](Vec2f p) {
        return sdf::roundedBox(p, rimCentre, {w * 0.5f - 0.5f, lip * 0.5f}, lip * 0.5f);
      },
      [=](Vec2f p) { return lerp(color.lighter(0.4f), color.darker(0.1f), p.y / lip); });
  // The open top: a dark slot inside the rim.
  engine::paintShape(
      image,
      [=](Vec2f p) {
        return sdf::roundedBox(p, rimCentre, {w * 0.5f - lip * 0.6f, lip * 0.2f}, lip * 0.2f);
      },
      [=](Vec2f) { return color.darker(0.6f); });
  return image;
}

}  // namespace art
