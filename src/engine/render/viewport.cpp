#include "engine/render/viewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

Viewport Viewport::fit(Vec2 windowPx, Vec2 shape) {
  Viewport v;
  v.window = windowPx;
  if (windowPx.x <= 0 || windowPx.y <= 0 || shape.x <= 0 || shape.y <= 0) {
    v.area = {{0, 0}, {std::max(windowPx.x, 0.0f), std::max(windowPx.y, 0.0f)}};
    return v;
  }
  float scale = std::min(windowPx.x / shape.x, windowPx.y / shape.y);
  // Whole pixels, at least one, never more than the window: sprites stay crisp and bars even.
  float w = std::clamp(std::round(shape.x * scale), 1.0f, windowPx.x);
  float h = std::clamp(std::round(shape.y * scale), 1.0f, windowPx.y);
  Vec2 origin{std::floor((windowPx.x - w) / 2), std::floor((windowPx.y - h) / 2)};
  v.area = {origin, origin + Vec2{w, h}};
  return v;
}

}  // namespace engine
