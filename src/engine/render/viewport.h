#pragma once
// Where the play area sits in a window. The game is laid out for one shape (the reference canvas,
// 540 × 960); a window of any other shape shows the whole play area at the largest size that fits,
// centred, with bars of the background colour beside or above and below it.
//
// Window pixels have their origin at the bottom left like screen pixels; "screen" pixels are
// the play area's own (what Engine::screenSize(), cameras, canvases and Input speak).

#include "engine/render/rect.h"

namespace engine {

struct Viewport {
  /// The shape every window shows whole.
  static constexpr Vec2 kPlayShape{540, 960};

  /// The window in pixels.
  Vec2 window{kPlayShape};
  /// The play area inside it, in window pixels, on whole pixels.
  Rect area{{0, 0}, kPlayShape};

  /// The largest play area of `shape` that fits `windowPx`, centred.
  static Viewport fit(Vec2 windowPx, Vec2 shape = kPlayShape);
  /// The play area filling the window (tools and tests that choose the screen's shape).
  static Viewport whole(Vec2 windowPx) { return {windowPx, {{0, 0}, windowPx}}; }

  /// A window pixel to a play-area pixel (outside the play area for a point in a bar).
  Vec2 toScreen(Vec2 windowPx) const { return windowPx - area.min; }
  Vec2 toWindow(Vec2 screenPx) const { return screenPx + area.min; }
  /// A point as windowing systems give it (top-left origin, y down) in the play area's pixels.
  Vec2 fromTopDown(Vec2 windowPxTopDown) const {
    return toScreen({windowPxTopDown.x, window.y - windowPxTopDown.y});
  }
  /// Whether bars show beside the play area.
  bool letterboxed() const { return area.size() != window; }
};

}  // namespace engine
