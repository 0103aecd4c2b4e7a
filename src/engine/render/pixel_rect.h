#pragma once
// Rectangles of whole screen pixels, and the part of a screen where two draw lists differ.

#include "engine/render/draw_command.h"
#include "engine/render/rect.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

/// Whole pixels [x0, x1) × [y0, y1), y up from the bottom of the play area.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
  bool intersects(const PixelRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool contains(const PixelRect& o) const { return x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1; }
  PixelRect united(const PixelRect& o) const;
  bool operator==(const PixelRect&) const = default;
};

/// The whole pixels that hold `r`, inside a screen of width × height.
PixelRect pixelsOf(const Rect& r, int width, int height);

/// Merges rectangles that overlap until none do; while more than `maxRects` are left, the two
/// whose union wastes the fewest pixels become one.
void mergeRects(std::vector<PixelRect>& rects, size_t maxRects);

/// Where on a width × height screen the picture of `before` may differ from that of `after`
/// (both in drawing order): the bounds (screenBounds) of every command that is not matched by
/// one putting the same pixels at the same place in the other list, merged. Empty when both
/// lists draw the same picture. `same` tells whether two commands put the same pixels.
std::vector<PixelRect> changedPixels(const std::vector<DrawCommand>& before,
                                     const std::vector<DrawCommand>& after, int width, int height,
                                     const std::function<bool(const DrawCommand&, const DrawCommand&)>& same,
                                     size_t maxRects);

}  // namespace engine
