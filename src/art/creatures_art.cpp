/*
 * Paints each creature and pickup as a stack of signed-distance shapes on a square image, in
 * coordinates where the picture spans -1 to 1 and y grows downward. Later layers cover earlier
 * ones, so the order of the paint calls is part of each picture. Small helpers supply the shared
 * pieces: rounded shading, the bubble, the eyes, the legs and the zigzag spark. The public
 * functions keep no state between calls and return an empty image for a size of zero or less.
 */
#include "art/creatures_art.h"

#include "art/style.h"

#include "engine/art/shapes.h"
#include "engine/art/sprite_toolkit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art {

using engine::Color;
using engine::Image;
using engine::Vec2f;
namespace sdf = engine::sdf;

namespace {

using palette::color;

// Greens of the vine: darker than the green ball, so a liana never reads as a ball.
constexpr uint32_t kVine = 0x3E8E3A, kLeaf = 0x5DB44E;

// The two colours that change with the spider's level: body fills belly and head, mark fills the
// sign on the back. Legs and eyes look the same at each level.
struct SpiderColours {
  Color body;
  Color mark;
};

// Level 0 has no case of its own and takes the default branch, as would any number outside 1 and
// 2.
SpiderColours spiderColours(int level) {
  switch (level) {
    case 1:
      return {color(palette::kWoodLight), color(palette::kBrass)};
    case 2:
      return {color(palette::kTitle), color(palette::kGold)};
    default:
      return {color(palette::kInkSoft).lighter(0.15f), color(palette::kPaper)};
  }
}

// Light from the upper left over a round part of the body.
Color shaded(Color base, Vec2f p, Vec2f centre, float radius) {
  // Position relative to the centre in units of the radius, so the same shading fits a belly of
  // 0.42 and a head of 0.25. The radius must not be zero.
  Vec2f d = (p - centre) * (1.0f / radius);
  // The light falls along the diagonal: 0.5 at the centre, more toward the upper left. At d =
  // (-0.7, -0.7) the sum gives 1.13 and is clamped to 1; at the opposite point it is clamped to 0.
  float light = std::clamp(0.5f - 0.45f * (d.x + d.y), 0.0f, 1.0f);
  // Both branches meet at the plain base colour when light is 0.5, so no seam shows. The extremes
  // are lighter(0.45) and darker(0.4).
  return light > 0.5f ? base.lighter((light - 0.5f) * 0.9f) : base.darker((0.5f - light) * 0.8f);
}

// Distance from a point to the nearest of the eight legs, negative inside a leg. It takes only the
// point, so it can be handed to paintUnit directly or wrapped to grow the outline.
float spiderLegs(Vec2f at) {
  // Drawn a little smaller than the unit square, so the feet stay inside the picture.
  constexpr float kShrink = 1.12f;
  // Enlarging the point shrinks the drawing. The highest knee is designed at y = -0.42 - 0.32 -
  // 0.22 = -0.96 and lands near -0.86, which leaves room for the leg's thickness and the pale rim.
  Vec2f p = at * kShrink;
  float d = 1e9f;
  // Four legs a side: from the body out to a knee, then down to the foot.
  const float rows[] = {-0.42f, -0.18f, 0.08f, 0.32f};
  // Negative bends lift the front legs and positive ones lower the back legs, so the four rows fan
  // out instead of running parallel.
  const float bend[] = {-0.32f, -0.14f, 0.08f, 0.26f};
  for (int i = 0; i < 4; ++i) {
    for (float side : {-1.0f, 1.0f}) {
      Vec2f hip{0.18f * side, rows[i] * 0.7f};
      Vec2f knee{0.62f * side, rows[i] + bend[i] - 0.22f};
      Vec2f foot{0.92f * side, rows[i] + bend[i] + 0.18f};
      d = sdf::unite(d, sdf::segment(p, hip, knee, 0.055f));
      d = sdf::unite(d, sdf::segment(p, knee, foot, 0.045f));
    }
  }
  // The distance was measured in the enlarged space; dividing brings it back to picture units, so
  // the 0.035 the caller subtracts for the rim means what it says.
  return d / kShrink;
}

void paintEye(Image& image, Vec2f at) {
  engine::paintUnit(
      image, [=](Vec2f p) { return sdf::circle(p, at, 0.085f); }, Color::white());
  engine::paintUnit(
      image,
      [=](Vec2f p) {
        // The pupil sits slightly right of and below the middle of the white. It shifts the same
        // way in both eyes, so they look in one direction.
        return sdf::circle(p, {at.x + 0.015f, at.y + 0.02f}, 0.045f);
      },
      color(palette::kOutline));
}

// A round bubble that holds a pickup, so it reads as something to catch.
Image bubble(int sizePx, Color tint) {
  // The soft tinted dot goes first as the glow, then the rim and the highlight over it. Callers
  // paint their contents on the returned image, so those lie over the highlight.
  Image image = engine::softDot(sizePx, tint.withAlpha(0.35f));
  engine::paintUnit(
      image,
      [](Vec2f p) {
        return sdf::ring(p, {0, 0}, 0.9f, 0.04f);
      },
      Color::white().withAlpha(0.7f));
  engine::paintUnit(
      image,
      [](Vec2f p) {
        // Stretching y before measuring flattens the circle into an ellipse. Its centre is at y =
        // -0.85 / 1.6, about -0.53, and it is 0.16 to each side but only 0.1 up and down.
        return sdf::circle({p.x, p.y * 1.6f}, {-0.38f, -0.85f}, 0.16f);
      },
      Color::white().withAlpha(0.6f));
  return image;
}

// A zigzag spark from a to b, in three bends.
float spark(Vec2f p, Vec2f a, Vec2f b, float width) {
  Vec2f d = b - a;
  // A quarter of the length of d, turned at right angles to it. The two inner points step to
  // opposite sides of the line: from (0, 0) to (1, 0) they are (0.35, 0.25) and (0.65, -0.25).
  Vec2f n{-d.y * 0.25f, d.x * 0.25f};
  Vec2f k1 = a + d * 0.35f + n;
  Vec2f k2 = a + d * 0.65f - n;
  return sdf::unite(sdf::segment(p, a, k1, width),
                    sdf::unite(sdf::segment(p, k1, k2, width), sdf::segment(p, k2, b, width)));
}

}  // namespace

Image spiderPicture(int level, int sizePx) {
  if (sizePx <= 0) return {};
  // This must come before the colours are chosen and the mark is drawn, because the mark treats
  // any level other than 0 or 1 as the crown.
  if (level < 0 || level > 2) level = 0;
  SpiderColours c = spiderColours(level);
  Image image(sizePx, sizePx);
  // Dark legs with a pale rim, so they read on the dark field too.
  engine::paintUnit(
      image, [](Vec2f p) { return spiderLegs(p) - 0.035f; }, color(palette::kOnDark, 0.5f));
  // Painted over the wider pale legs, so just a 0.035 border of them shows. The belly and head
  // come next and hide the inner ends of the legs.
  engine::paintUnit(image, spiderLegs, color(palette::kInk));
  const Vec2f belly{0, 0.2f}, head{0, -0.36f};
  engine::paintUnit(
      image, [=](Vec2f p) { return sdf::circle(p, belly, 0.42f); },
      [=](Vec2f p) { return shaded(c.body, p, belly, 0.42f); });
  engine::paintUnit(
      image, [=](Vec2f p) { return sdf::circle(p, head, 0.25f); },
      [=](Vec2f p) { return shaded(c.body.darker(0.15f), p, head, 0.25f); });
  // The mark on the back tells the level: a dot, two bands, a gold crown.
  engine::paintUnit(
      image,
      [=](Vec2f p) {
        if (level == 0) return sdf::circle(p, {0, 0.24f}, 0.1f);
        // Two level strokes across the belly, the lower one slightly shorter to follow its
        // rounding.
        float bands = sdf::unite(sdf::segment(p, {-0.26f, 0.1f}, {0.26f, 0.1f}, 0.05f),
                                 sdf::segment(p, {-0.24f, 0.34f}, {0.24f, 0.34f}, 0.05f));
        if (level == 1) return bands;
        // Seven corners: up the left side, over three points with two notches between them, and
        // down the right side. The closing edge forms the flat base at y = 0.36.
        const Vec2f crown[] = {{-0.24f, 0.36f}, {-0.26f, 0.06f}, {-0.12f, 0.18f}, {0.0f, 0.0f},
                               {0.12f, 0.18f},  {0.26f, 0.06f},  {0.24f, 0.36f}};
        return sdf::polygon(p, crown);
      },
      c.mark);
  paintEye(image, {-0.1f, -0.42f});
  paintEye(image, {0.1f, -0.42f});
  return image;
}

Image butterflyPicture(int sizePx) {
  if (sizePx <= 0) return {};
  Image image(sizePx, sizePx);
  Color front = color(palette::kTitle), back = color(palette::kGold);
  auto wings = [](Vec2f p) {
    // Folding x to its absolute value mirrors the right wings onto the left, so only one side is
    // described. The wing spots below use the same fold.
    Vec2f q{std::abs(p.x), p.y};
    // Dividing the offsets turns the circle into an ellipse: half-width 0.45 * 1.1 = 0.495 and
    // half-height 0.405 around (0.45, -0.22). The wing thus reaches x = 0.945, just inside the
    // picture.
    float upper = sdf::circle({(q.x - 0.45f) / 1.1f, (q.y + 0.22f) / 0.9f}, {0, 0}, 0.45f);
    float lower = sdf::circle({(q.x - 0.32f) / 0.9f, (q.y - 0.38f) / 1.0f}, {0, 0}, 0.34f);
    // The factor leaves the outline in place, since the distance there is zero. It only makes the
    // distance change more slowly, against the stretching done by the divisions.
    return sdf::unite(upper, lower) * 0.95f;
  };
  // The colour runs from front at the body to back at |x| of about 0.91, close to the tip of the
  // upper wing.
  engine::paintUnit(image, wings, [=](Vec2f p) { return lerp(front, back, std::abs(p.x) * 1.1f); });
  engine::paintUnit(
      image,
      [](Vec2f p) {
        Vec2f q{std::abs(p.x), p.y};
        return sdf::unite(sdf::circle(q, {0.55f, -0.3f}, 0.12f), sdf::circle(q, {0.36f, 0.42f}, 0.08f));
      },
      color(palette::kPaper, 0.9f));
  Color body = color(palette::kInk);
  engine::paintUnit(
      image,
      [](Vec2f p) {
        return sdf::segment(p, {0, -0.45f}, {0, 0.55f}, 0.08f);
      },
      body);
  engine::paintUnit(
      image,
      [](Vec2f p) {
        return sdf::unite(sdf::segment(p, {0, -0.45f}, {-0.2f, -0.85f}, 0.025f),
                          sdf::segment(p, {0, -0.45f}, {0.2f, -0.85f}, 0.025f));
      },
      body);
  return image;
}

Image lianaBonusPicture(int sizePx) {
  if (sizePx <= 0) return {};
  Image image = bubble(sizePx, color(kLeaf));
  Color vine = color(kVine);
  // A vine curling up the bubble and a leaf at its top.
  engine::paintUnit(
      image,
      [](Vec2f p) {
        float curl = sdf::ring(p, {0.05f, 0.15f}, 0.32f, 0.06f);
        // Keeps the part of the ring to the right of the slanted line x = 0.2 * y - 0.3. At y =
        // 0.15 this trims everything left of x = -0.27, which shaves the ring's left side.
        return sdf::intersect(curl, -(p.x + 0.3f - p.y * 0.2f));
      },
      vine);
  engine::paintUnit(
      image,
      [](Vec2f p) {
        // The factor 1.8 narrows the circle to a half-width of about 0.12 while its half-height
        // stays 0.22, giving an upright leaf.
        return sdf::circle({(p.x - 0.15f) * 1.8f, (p.y + 0.35f)}, {0, 0}, 0.22f);
      },
      color(kLeaf));
  engine::paintUnit(
      image,
      [](Vec2f p) {
        return spark(p, {-0.45f, -0.45f}, {-0.1f, 0.1f}, 0.05f);
      },
      color(palette::kBrass));
  return image;
}

Image scoreBonusPicture(int sizePx) {
  if (sizePx <= 0) return {};
  Image image = bubble(sizePx, color(palette::kGold));
  const Vec2f centre{0, 0};
  engine::paintUnit(
      image, [=](Vec2f p) { return sdf::circle(p, centre, 0.55f); },
      [=](Vec2f p) { return shaded(color(palette::kGold), p, centre, 0.55f); });
  engine::paintUnit(
      image, [=](Vec2f p) { return sdf::ring(p, centre, 0.46f, 0.03f); }, color(palette::kWoodDark));
  // Ten corners make a five-pointed star, small enough to stay within the engraved ring at 0.46.
  std::array<Vec2f, 10> corners = engine::starCorners(0.3f, 0.13f);
  engine::paintUnit(
      image, [&](Vec2f p) { return sdf::polygon(p, corners); }, color(palette::kPaper));
  return image;
}

Image electricLianaPicture(int sizePx) {
  if (sizePx <= 0) return {};
  Image image = engine::softDot(sizePx, color(palette::kBrass, 0.25f));
  engine::paintUnit(
      image,
      [](Vec2f p) {
        return sdf::ring(p, {0, 0}, 0.78f, 0.07f);
      },
      color(kVine));
  // Leaves around the ring and sparks jumping off it.
  for (int i = 0; i < 6; ++i) {
    // Steps of 1.0472 radians, a sixth of a turn, so six leaves close the ring evenly.
    float a = static_cast<float>(i) * 1.0472f;
    Vec2f at{0.78f * std::cos(a), 0.78f * std::sin(a)};
    engine::paintUnit(
        image, [=](Vec2f p) { return sdf::circle(p, at, 0.11f); }, color(kLeaf));
    // Each spark starts 0.5 radians past its leaf, about halfway to the next one, just outside the
    // vine. It ends 0.2 radians further on and farther out, so all sparks lean the same way round.
    Vec2f from{0.86f * std::cos(a + 0.5f), 0.86f * std::sin(a + 0.5f)};
    Vec2f to{0.99f * std::cos(a + 0.7f), 0.99f * std::sin(a + 0.7f)};
    engine::paintUnit(
        image, [=](Vec2f p) { return spark(p, from, to, 0.03f); }, color(palette::kBrass));
  }
  return image;
}

}  // namespace art
