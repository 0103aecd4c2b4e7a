/*
 * Draws every ball picture from signed distance shapes and maps ball looks to their tags and
 * colours. A request enters through ballSprite, which picks one painter per special look and sends
 * the plain colours to a shared one; ballPicture does the same starting from a tag. Painters work
 * in a unit square with y pointing down and paint from back to front, so the order of their calls
 * decides what covers what. Negative distances lie inside a shape, so subtracting a number makes
 * it grow.
 */
#include "art/ball_art.h"

#include "art/style.h"

#include "engine/art/shapes.h"
#include "engine/art/sprite_toolkit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <numbers>
#include <string>

namespace art {

using engine::Color;
using engine::Image;
using engine::Vec2f;
namespace sdf = engine::sdf;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct LookInfo {
  BallLook look;
  std::string_view tag;
  // Colours the plain balls and answers ballColor. The painters of the special looks hold their
  // own colours, so a new value here does not repaint those.
  uint32_t colour;
};

// Clearly different hues that also differ in lightness (docs/art.md), so a match is easy to see
// at a glance, also for a player who does not tell every hue apart.
constexpr std::array<LookInfo, 13> kLooks = {{
    {BallLook::Blue, "blue", palette::kBlue},
    {BallLook::Green, "green", palette::kGreen},
    {BallLook::Red, "red", palette::kRed},
    {BallLook::Violet, "violet", palette::kViolet},
    {BallLook::Yellow, "yellow", palette::kYellow},
    {BallLook::CenterBall, "centerball", palette::kGold},
    {BallLook::Animal, "animal", 0xFF9F5A},
    {BallLook::Empty, "empty", 0xFFFFFF},
    {BallLook::Light, "light", 0xFFF3A0},
    {BallLook::Cloud, "cloud", 0xDCE3EA},
    {BallLook::BlackHole, "black_hole", 0x4B1F8A},
    {BallLook::Rainbow, "rainbow", 0xFF5FA0},
    {BallLook::Fire, "fire", 0xFF6A1A},
}};

// Indexes by enum value, so the rows of kLooks must stand in the order of BallLook. A row out of
// place would give a look another one's tag and colour.
const LookInfo& infoOf(BallLook look) {
  return kLooks[static_cast<size_t>(look)];
}

// Never returns less than 1, so parts of a very small ball remain valid images: 64 at 0.6 gives
// 38, and 1 at 0.1 gives 1.
int scaled(int size, float k) {
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * k)));
}

// dy is in pixels of the target, positive downwards.
void blendCentred(Image& target, const Image& source, float dy = 0.0f) {
  int x = (target.width() - source.width()) / 2;
  int y = (target.height() - source.height()) / 2 + static_cast<int>(std::lround(dy));
  target.blendImage(source, x, y);
}

// The see-through glass of a bubble: a bright rim and a gloss spot at the upper left.
void paintBubbleGlass(Image& image) {
  // A pixel is 2 / width wide in unit space, so this pulls the edge in by half a pixel and leaves
  // room for its soft border.
  float radius = 1.0f - 1.0f / static_cast<float>(image.width());
  engine::paintUnit(
      image, [=](Vec2f p) { return sdf::ring(p, {}, radius - 0.04f, 0.04f); },
      [](Vec2f p) { return Color::fromHex(0xE8FAFF, 0.55f + 0.35f * std::max(-p.y, 0.0f)); });
  engine::paintUnit(
      image,
      [](Vec2f p) {
        // Scaling y before the circle test flattens it to an ellipse: its centre falls at y = -0.9
        // / 1.6, about -0.56, and its half height is 0.2 / 1.6 = 0.125.
        return sdf::circle({p.x, p.y * 1.6f}, {-0.4f, -0.9f}, 0.2f);
      },
      Color::white().withAlpha(0.75f));
  engine::paintUnit(
      image,
      [](Vec2f p) {
        return sdf::circle(p, {0.42f, 0.5f}, 0.06f);
      },
      Color::white().withAlpha(0.5f));
}

// The colour's shape, in the unit square: one per colour, told apart by outline alone.
float symbolShape(BallLook look, Vec2f p) {
  switch (look) {
    case BallLook::Blue:
      return sdf::circle(p, {}, 0.34f);
    case BallLook::Green: {
      const Vec2f corners[] = {{0.0f, -0.42f}, {0.4f, 0.3f}, {-0.4f, 0.3f}};
      // Subtracting after the polygon test both enlarges the triangle and rounds its corners.
      return sdf::polygon(p, corners) - 0.03f;
    }
    case BallLook::Red:
      return sdf::roundedBox(p, {}, {0.3f, 0.3f}, 0.04f);
    case BallLook::Violet: {
      const Vec2f corners[] = {{0.0f, -0.44f}, {0.36f, 0.0f}, {0.0f, 0.44f}, {-0.36f, 0.0f}};
      return sdf::polygon(p, corners) - 0.02f;
    }
    case BallLook::Yellow: {
      std::array<Vec2f, 10> corners;
      // Ten corners, 36 degrees apart, alternate between the outer and inner radius to make five
      // points. The start at -90 degrees puts corner 0 at (0, -0.46), the top, since y points
      // down.
      for (size_t i = 0; i < corners.size(); ++i) {
        float r = i % 2 == 0 ? 0.46f : 0.2f;
        float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
        corners[i] = {r * std::cos(a), r * std::sin(a)};
      }
      return sdf::polygon(p, corners);
    }
    default:
      // Far outside everywhere, so a look without a symbol paints nothing.
      return 1e9f;
  }
}

Image colourBall(BallLook look, int size, bool symbol) {
  Image image = engine::shadedSphere(size, Color::fromHex(infoOf(look).colour));
  if (!symbol) return image;
  // White with a dark rim on every colour, so the shape reads on light and dark balls alike.
  engine::paintUnit(
      image, [look](Vec2f p) { return symbolShape(look, p) - 0.07f; }, Color::fromHex(0x1A1030, 0.85f));
  engine::paintUnit(
      image, [look](Vec2f p) { return symbolShape(look, p); }, Color::white().withAlpha(0.95f));
  return image;
}

Image centerBall(int size) {
  Image image = engine::shadedSphere(size, Color::fromHex(palette::kGold));
  engine::paintUnit(
      image, [](Vec2f p) { return sdf::ring(p, {}, 0.78f, 0.035f); }, Color::fromHex(0xFFF0B0, 0.55f));
  blendCentred(image,
               engine::star(scaled(size, 0.5f), Color::fromHex(0xFFE066), Color::fromHex(0xB87000, 0.9f)));
  return image;
}

// The bear's face, filling about half of its picture.
Image animalFace(int size) {
  Image image(size, size);
  Color fur = Color::fromHex(0xFF9F5A);
  Color innerEar = Color::fromHex(0xFFC9C0);
  // The ears go first so that the head, painted next, hides their lower parts. Multiplying x by
  // side mirrors one description to both halves.
  for (float side : {-1.0f, 1.0f}) {
    engine::paintUnit(
        image,
        [=](Vec2f p) {
          return sdf::circle(p, {0.36f * side, -0.36f}, 0.18f);
        },
        fur);
    engine::paintUnit(
        image,
        [=](Vec2f p) {
          return sdf::circle(p, {0.36f * side, -0.36f}, 0.09f);
        },
        innerEar);
  }
  engine::paintUnit(
      image,
      [](Vec2f p) {
        return sdf::circle(p, {0.0f, 0.08f}, 0.5f);
      },
      [=](Vec2f p) { return lerp(fur.lighter(0.15f), fur.darker(0.12f), (p.y + 0.4f) / 1.0f); });
  engine::paintUnit(
      image,
      [](Vec2f p) {
        return sdf::circle({p.x, p.y * 1.3f}, {0.0f, 0.32f}, 0.26f);
      },
      Color::fromHex(0xFFE6CC));
  for (float side : {-1.0f, 1.0f}) {
    engine::paintUnit(
        image,
        [=](Vec2f p) {
          return sdf::circle(p, {0.19f * side, -0.02f}, 0.085f);
        },
        Color::fromHex(0x2A1A10));
    engine::paintUnit(
        image,
        [=](Vec2f p) {
          // The shift of -0.03 is not multiplied by side, so both highlights sit to the upper left
          // of their eyes, as from one light: x is -0.22 and 0.16.
          return sdf::circle(p, {0.19f * side - 0.03f, -0.05f}, 0.03f);
        },
        Color::white());
    engine::paintUnit(
        image,
        [=](Vec2f p) {
          return sdf::circle(p, {0.33f * side, 0.2f}, 0.08f);
        },
        Color::fromHex(0xFF6F8A, 0.55f));
  }
  engine::paintUnit(
      image,
      [](Vec2f p) {
        return sdf::circle({p.x, p.y * 1.4f}, {0.0f, 0.2f * 1.4f}, 0.07f);
      },
      Color::fromHex(0x4A2A1A));
  // The smile: the lower half of a thin ring under the nose.
  engine::paintUnit(
      image,
      [](Vec2f p) {
        // The second term is negative where p.y exceeds 0.24, so the intersection keeps just the
        // lower arc of the ring.
        return sdf::intersect(sdf::ring(p, {0.0f, 0.22f}, 0.11f, 0.022f), 0.24f - p.y);
      },
      Color::fromHex(0x4A2A1A));
  return image;
}

// The face is drawn larger than the design it came from, so the animal reads at a glance.
constexpr float kFaceScale = 1.3f;

Image animalBall(int size) {
  Image image(size, size);
  float radius = 1.0f - 1.0f / static_cast<float>(size);
  engine::paintUnit(
      image, [=](Vec2f p) { return sdf::circle(p, {}, radius); },
      [](Vec2f p) {
        return lerp(Color::fromHex(0xDDF6FF, 0.45f), Color::fromHex(0x9FD8F0, 0.5f), (p.y + 1) / 2);
      });
  Image face = animalFace(scaled(size, kFaceScale));
  // The face picture is larger than the ball and is blended at a negative offset, which crops its
  // transparent margin: at size 100 it is 130 wide and starts at -15. The ears reach about 0.9 of
  // the ball's radius, so they stay inside. The glass comes last to lie over the face.
  int offset = (face.width() - size) / 2;
  image.blendImage(face, -offset, -offset);
  paintBubbleGlass(image);
  return image;
}

Image emptyBall(int size) {
  Image image = engine::disc(size, Color::white().withAlpha(0.07f));
  image.blendImage(engine::ring(size, Color::white().withAlpha(0.35f), static_cast<float>(size) * 0.05f), 0,
                   0);
  return image;
}

Image lightBall(int size) {
  Image image(size, size);
  engine::paintUnit(
      image, [](Vec2f p) { return sdf::circle(p, {}, 1.0f); },
      [](Vec2f p) {
        float r = length(p);
        // The cosine gives twelve rays, and the cube narrows them: halfway down a ray's flank 0.5
        // becomes 0.125. The factor on the angle must be whole, or a seam would show where atan2
        // jumps from pi to -pi.
        float rays = std::pow(0.5f + 0.5f * std::cos(12.0f * std::atan2(p.y, p.x)), 3.0f);
        // Between rays a quarter of the strength remains. The fade begins at 0.45, beneath the
        // ball of radius 0.6 painted later, and reaches zero at the picture's edge.
        float alpha = (0.25f + 0.75f * rays) * (1.0f - engine::smoothstep(0.45f, 1.0f, r));
        return Color::fromHex(0xFFE57A, alpha);
      });
  image.blendImage(engine::softDot(size, Color::fromHex(0xFFF6C0, 0.8f)), 0, 0);
  blendCentred(image, engine::shadedSphere(scaled(size, 0.6f), Color::fromHex(0xFFF7B8)));
  // The glow sits over the ball too: it is a light, not a lit object.
  blendCentred(image, engine::softDot(scaled(size, 0.6f), Color::fromHex(0xFFFDE8, 0.6f)));
  return image;
}

float cloudShape(Vec2f p) {
  constexpr std::array<std::array<float, 3>, 6> puffs = {{{0.0f, -0.32f, 0.46f},
                                                          {-0.45f, -0.04f, 0.42f},
                                                          {0.45f, -0.04f, 0.42f},
                                                          {-0.24f, 0.34f, 0.44f},
                                                          {0.26f, 0.34f, 0.44f},
                                                          {0.0f, 0.05f, 0.55f}}};
  // Starts far outside so that the first union simply yields the first puff.
  float d = 1e9f;
  for (const auto& puff : puffs) d = sdf::unite(d, sdf::circle(p, {puff[0], puff[1]}, puff[2]));
  return d;
}

Image cloudBall(int size) {
  Image image(size, size);
  // The same outline grown by 0.03 in a darker grey; the cloud painted over it leaves a thin
  // border.
  engine::paintUnit(
      image, [](Vec2f p) { return cloudShape(p) - 0.03f; }, Color::fromHex(0x9AA6B2));
  engine::paintUnit(image, cloudShape, [](Vec2f p) {
    Color c = lerp(Color::white(), Color::fromHex(0xBAC4CE), (p.y + 0.8f) / 1.6f);
    // Each puff darkens a little towards its edge, so the lobes read as round.
    return c.darker(0.18f * engine::smoothstep(-0.15f, 0.0f, cloudShape(p)));
  });
  engine::paintUnit(
      image,
      [](Vec2f p) {
        return sdf::circle({p.x, p.y * 1.5f}, {-0.18f, -0.62f}, 0.16f);
      },
      Color::white().withAlpha(0.8f));
  return image;
}

Image blackHoleBall(int size) {
  Image image(size, size);
  float radius = 1.0f - 1.0f / static_cast<float>(size);
  engine::paintUnit(
      image, [=](Vec2f p) { return sdf::circle(p, {}, radius); },
      [](Vec2f p) {
        float r = length(p);
        // Three arms, wound into a spiral because the phase grows with the distance from the
        // centre. Here too the angle's factor must be whole to avoid a seam.
        float swirl = 0.5f + 0.5f * std::sin(3.0f * std::atan2(p.y, p.x) + 9.0f * r);
        Color c = lerp(Color::fromHex(0x12081F), Color::fromHex(0x7A3CC8), swirl * r);
        // Fully darkened up to radius 0.05 and untouched from 0.5 outwards, which makes the hole
        // in the middle.
        return c.darker(1.0f - engine::smoothstep(0.05f, 0.5f, r));
      });
  engine::paintUnit(
      image, [=](Vec2f p) { return sdf::ring(p, {}, radius - 0.05f, 0.05f); },
      Color::fromHex(0xB07CFF, 0.6f));
  return image;
}

Image rainbowBall(int size) {
  static constexpr std::array<uint32_t, 6> bands = {0xFF4040, 0xFF9A2E, 0xFFE040,
                                                    0x4CD964, 0x3A8EFF, 0xA65BF0};
  // Bands run diagonally because colour depends on u + v. At the upper left rim t is about 0.8,
  // pure red. At the lower right the clamp stops just below 6, so i is at most 5, and next is
  // capped at the last band as well. Neighbours mix in the last 15 percent of a band.
  return engine::shadedSphere(size, [](float u, float v) {
    // The middle sits where green meets blue, a teal that no plain ball has.
    float t = std::clamp((u + v) * 0.36f + 0.642f, 0.0f, 0.9999f) * static_cast<float>(bands.size());
    size_t i = static_cast<size_t>(t);
    size_t next = std::min(i + 1, bands.size() - 1);
    float edge = engine::smoothstep(0.85f, 1.0f, t - static_cast<float>(i));
    return lerp(Color::fromHex(bands[i]), Color::fromHex(bands[next]), edge);
  });
}

// Unites a round body with three tongues whose polygons overlap it, so no gap shows at their base.
// A positive grow would widen the whole outline; both callers pass 0.
float flameShape(Vec2f p, float grow) {
  const Vec2f left[] = {{-0.7f, 0.1f}, {-0.5f, -0.82f}, {-0.1f, 0.0f}};
  const Vec2f middle[] = {{-0.4f, 0.0f}, {0.05f, -0.97f}, {0.4f, 0.0f}};
  const Vec2f right[] = {{0.1f, 0.0f}, {0.55f, -0.78f}, {0.7f, 0.1f}};
  float d = sdf::circle(p, {0.0f, 0.2f}, 0.72f);
  d = sdf::unite(d, sdf::polygon(p, left) - 0.06f);
  d = sdf::unite(d, sdf::polygon(p, middle) - 0.06f);
  d = sdf::unite(d, sdf::polygon(p, right) - 0.06f);
  return d - grow;
}

Image fireBall(int size) {
  Image image(size, size);
  engine::paintUnit(
      image, [](Vec2f p) { return flameShape(p, 0.0f); },
      [](Vec2f p) { return lerp(Color::fromHex(0xE02A10), Color::fromHex(0xFF7A1A), (p.y + 1.0f) / 1.6f); });
  engine::paintUnit(
      image,
      [](Vec2f p) {
        // Larger input coordinates draw a smaller flame, and the added 0.12 moves it up. Dividing
        // by 1.35 brings the stretched distances back to about their true scale, so the edge stays
        // as soft as the outer one.
        return flameShape({p.x * 1.35f, p.y * 1.25f + 0.12f}, 0.0f) / 1.35f;
      },
      Color::fromHex(0xFFB02A, 0.95f));
  Image core = engine::shadedSphere(scaled(size, 0.6f), [](float u, float v) {
    return lerp(Color::fromHex(0xFF7A20), Color::fromHex(0xE8361A), std::sqrt(u * u + v * v));
  });
  // A shift of a tenth of the size equals 0.2 in unit space, which puts the core at the centre of
  // the flame's round body.
  blendCentred(image, core, static_cast<float>(size) * 0.1f);
  return image;
}

}  // namespace

std::span<const BallLook> allBallLooks() {
  // Static because the returned span refers to this array; a plain local would be gone when the
  // function returns.
  static constexpr std::array<BallLook, 13> looks = {
      BallLook::Blue,       BallLook::Green,   BallLook::Red,   BallLook::Violet, BallLook::Yellow,
      BallLook::CenterBall, BallLook::Animal,  BallLook::Empty, BallLook::Light,  BallLook::Cloud,
      BallLook::BlackHole,  BallLook::Rainbow, BallLook::Fire};
  return looks;
}

std::string_view ballTag(BallLook look) {
  return infoOf(look).tag;
}

std::optional<BallLook> lookForTag(std::string_view tag) {
  for (const LookInfo& info : kLooks)
    if (info.tag == tag) return info.look;
  return std::nullopt;
}

Color ballColor(BallLook look) {
  return Color::fromHex(infoOf(look).colour);
}

// Must name the same looks that have a case in symbolShape.
bool hasSymbol(BallLook look) {
  return look == BallLook::Blue || look == BallLook::Green || look == BallLook::Red ||
         look == BallLook::Violet || look == BallLook::Yellow;
}

Image ballSprite(BallLook look, int sizePx, bool symbol) {
  // A size of zero or less gives an empty image before a painter can divide by it.
  if (sizePx <= 0) return {};
  switch (look) {
    case BallLook::CenterBall:
      return centerBall(sizePx);
    case BallLook::Animal:
      return animalBall(sizePx);
    case BallLook::Empty:
      return emptyBall(sizePx);
    case BallLook::Light:
      return lightBall(sizePx);
    case BallLook::Cloud:
      return cloudBall(sizePx);
    case BallLook::BlackHole:
      return blackHoleBall(sizePx);
    case BallLook::Rainbow:
      return rainbowBall(sizePx);
    case BallLook::Fire:
      return fireBall(sizePx);
    default:
      // The symbol flag takes effect here alone; the special looks ignore it.
      return colourBall(look, sizePx, symbol);
  }
}

Image ballPicture(std::string_view tag, int sizePx) {
  std::optional<BallLook> look = lookForTag(tag);
  // An unknown tag is reported and drawn as an empty cell, so a wrong name in the data stays
  // visible without stopping the program.
  if (!look) {
    std::cerr << "[art] warning: no ball picture for tag '" << tag << "', drawing an empty cell\n";
    look = BallLook::Empty;
  }
  return ballSprite(*look, sizePx);
}

}  // namespace art
