/*
 * Builds a goal scene from finished ball sprites placed on a fixed design grid. One scale and two
 * offsets turn design points into pixels; ball fetches a sprite from a cache that lives for one
 * call and passes it to put, which centres it on its point. Sprites drawn later cover earlier
 * ones. A mode other than 0 or 1 gets the ring around the gold orb.
 */
#include "art/goal_art.h"

#include "art/ball_art.h"
#include "art/effects_art.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace art {

engine::Image goalPicture(int mode, int w, int h, bool symbols) {
  engine::Image img(w, h);
  if (img.empty()) return img;
  // Laid out on a 320×200 design, scaled to fit and centred.
  float k = std::min(static_cast<float>(w) / 320, static_cast<float>(h) / 200);
  // Half the space left over on each axis. A 400×200 picture gives k = 1, ox = 40 and oy = 0.
  float ox = (static_cast<float>(w) - 320 * k) / 2, oy = (static_cast<float>(h) - 200 * k) / 2;
  auto put = [&](const engine::Image& picture, float cx, float cy) {
    img.blendImage(picture, static_cast<int>(std::lround(ox + cx * k - picture.width() / 2.0f)),
                   static_cast<int>(std::lround(oy + cy * k - picture.height() / 2.0f)));
  };
  // The same ball is drawn many times: shade each look and size once.
  std::map<std::pair<BallLook, int>, engine::Image> drawn;
  auto ball = [&](BallLook look, float cx, float cy, float size) {
    // In a tiny picture the size could round to 0, so at least one pixel is asked for.
    int px = std::max(1, static_cast<int>(std::lround(size * k)));
    // The key holds the rounded pixel size. try_emplace adds an empty image only for a new key,
    // and fresh tells that it still has to be drawn.
    auto [it, fresh] = drawn.try_emplace({look, px});
    if (fresh) it->second = ballSprite(look, px, symbols);
    put(it->second, cx, cy);
  };
  const float b = 56;
  const BallLook colours[] = {BallLook::Blue, BallLook::Red, BallLook::Green, BallLook::Yellow,
                              BallLook::Violet};
  if (mode == 0) {
    engine::Image star = targetStar(std::max(1, static_cast<int>(std::lround(48 * k))));
    for (int i = 0; i < 5; ++i) {
      float cx = 40.0f + i * 60;
      // Stars take x = 40, 160 and 280; balls take the two columns between.
      if (i % 2 == 0)
        put(star, cx, 36);
      else
        ball(colours[i], cx, 36, b);
      ball(colours[(i + 2) % 5], cx + (i < 4 ? 30 : -30), 86, b);
    }
    for (int i = 0; i < 4; ++i) ball(colours[(i + 1) % 5], 70.0f + i * 60, 136, b);
  } else if (mode == 1) {
    for (int i = 0; i < 5; ++i) ball(colours[i], 40.0f + i * 60, 40, b);
    ball(BallLook::Green, 70, 92, b);
    ball(BallLook::Blue, 250, 92, b);
    for (int i = 0; i < 3; ++i) ball(colours[(i + 3) % 5], 100.0f + i * 60, 152, b);
    // Drawn last, because at 84 wide it overlaps the balls above and below.
    ball(BallLook::Animal, 160, 100, 84);
  } else {
    for (int i = 0; i < 6; ++i) {
      // Six places a sixth of a turn apart; with five colours, the last ball is blue like the
      // first.
      float a = static_cast<float>(i) * 1.0472f;
      ball(colours[i % 5], 160 + 64 * std::cos(a), 100 + 64 * std::sin(a), b);
    }
    // Its radius of 38 plus a ring ball's 28 exceeds the ring's 64, so it overlaps them slightly
    // and must come last.
    ball(BallLook::CenterBall, 160, 100, 76);
  }
  return img;
}

}  // namespace art
