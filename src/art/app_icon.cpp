/*
 * Draws the icon at the requested size: a rounded tile with a vertical gradient, then six balls
 * over it. Positions are kept in a unit space from -1 to 1 and turned into pixels just before
 * blending, so one layout serves every size.
 */
#include "art/app_icon.h"

#include "art/ball_art.h"

#include "engine/art/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art {

using engine::Color;
using engine::Image;
using engine::Vec2f;

namespace {

struct IconBall {
  BallLook look;
  float x, y;  ///< centre in unit space (−1..1, y down)
};

// Two rows of a honeycomb, like the top of a field, with the shot ball arriving below.
constexpr float kRadius = 0.27f;
// Neighbours in a row stand 0.54 apart, twice the radius, so they touch; the second row is shifted
// by one radius to sit in the gaps.
constexpr std::array<IconBall, 6> kBalls = {{
    {BallLook::Blue, -0.54f, -0.46f},
    {BallLook::Red, 0.0f, -0.46f},
    {BallLook::Yellow, 0.54f, -0.46f},
    {BallLook::Green, -0.27f, 0.0f},
    {BallLook::Violet, 0.27f, 0.0f},
    {BallLook::Red, 0.0f, 0.6f},
}};

void paintTile(Image& icon) {
  engine::paintUnit(
      icon,
      [](Vec2f p) {
        return engine::sdf::roundedBox(p, {}, {0.94f, 0.94f}, 0.36f);
      },
      [](Vec2f p) { return lerp(Color::fromHex(0x2B5BB8), Color::fromHex(0x142A5C), (p.y + 1.0f) * 0.5f); });
}

}  // namespace

Image appIcon(int sizePx) {
  Image icon(std::max(sizePx, 1), std::max(sizePx, 1));
  paintTile(icon);
  const float half = static_cast<float>(icon.width()) * 0.5f;
  // At 256 pixels, half is 128 and a ball measures 69 pixels; the first one has its corner at (24,
  // 35). The minimum of 2 keeps tiny icons valid.
  const int ballPx = std::max(2, static_cast<int>(std::lround(2.0f * kRadius * half)));
  for (const IconBall& b : kBalls) {
    Image ball = ballSprite(b.look, ballPx);
    int x = static_cast<int>(std::lround(half + b.x * half - ballPx * 0.5f));
    int y = static_cast<int>(std::lround(half + b.y * half - ballPx * 0.5f));
    icon.blendImage(ball, x, y);
  }
  return icon;
}

}  // namespace art
