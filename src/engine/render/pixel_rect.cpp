#include "engine/render/pixel_rect.h"

#include "engine/render/redraw_planner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

PixelRect PixelRect::united(const PixelRect& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelRect pixelsOf(const Rect& r, int width, int height) {
  auto clampTo = [](float v, int hi) {
    return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(hi)));
  };
  PixelRect p{clampTo(std::floor(r.min.x), width), clampTo(std::floor(r.min.y), height),
              clampTo(std::ceil(r.max.x), width), clampTo(std::ceil(r.max.y), height)};
  return p.empty() ? PixelRect{} : p;
}

void mergeRects(std::vector<PixelRect>& rects, size_t maxRects) {
  std::erase_if(rects, [](const PixelRect& r) { return r.empty(); });
  // Merging costs the square of the count: a crowd of changes takes the rectangle around them all.
  // (Covering a burst's sparks piece by piece sends fewer pixels but costs more: a spark that
  // lies across pieces is turned and drawn once for each.)
  constexpr size_t kCrowd = 128;
  if (rects.size() > kCrowd) {
    PixelRect all;
    for (const PixelRect& r : rects) all = all.united(r);
    rects.assign(1, all);
    return;
  }
  // Overlapping rectangles become their union, which may overlap others: go on until none do.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects.size() && !merged; ++i)
      for (size_t j = i + 1; j < rects.size(); ++j)
        if (rects[i].intersects(rects[j])) {
          rects[i] = rects[i].united(rects[j]);
          rects.erase(rects.begin() + static_cast<long>(j));
          merged = true;
          break;
        }
  }
  while (rects.size() > std::max<size_t>(maxRects, 1)) {
    size_t bi = 0, bj = 1;
    long least = std::numeric_limits<long>::max();
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        long waste = rects[i].united(rects[j]).area() - rects[i].area() - rects[j].area();
        if (waste < least) {
          least = waste;
          bi = i;
          bj = j;
        }
      }
    rects[bi] = rects[bi].united(rects[bj]);
    rects.erase(rects.begin() + static_cast<long>(bj));
    mergeRects(rects, rects.size());  // the union may now overlap a third
  }
}

std::vector<PixelRect> changedPixels(const std::vector<DrawCommand>& before,
                                     const std::vector<DrawCommand>& after, int width, int height,
                                     const std::function<bool(const DrawCommand&, const DrawCommand&)>& same,
                                     size_t maxRects) {
  // What both lists start and end with draws alike; of the rest, a command that equals the one at
  // its place in the other list changes no pixel either. A pixel outside the bounds of every other
  // command is made by the same commands in the same order in both.
  size_t head = 0, n = std::min(before.size(), after.size());
  while (head < n && same(before[head], after[head])) ++head;
  size_t tail = 0;
  while (tail < n - head && same(before[before.size() - 1 - tail], after[after.size() - 1 - tail])) ++tail;
  std::vector<PixelRect> out;
  const size_t endBefore = before.size() - tail, endAfter = after.size() - tail;
  auto boundsOf = [&](const DrawCommand& c) { return pixelsOf(screenBounds(c), width, height); };
  constexpr size_t kMatched = 256;
  if (endBefore - head > kMatched || endAfter - head > kMatched) {
    // Too many to pair up: place by place.
    for (size_t i = head; i < std::max(endBefore, endAfter); ++i) {
      bool inBefore = i < endBefore, inAfter = i < endAfter;
      if (inBefore && inAfter && same(before[i], after[i])) continue;
      if (inBefore) out.push_back(boundsOf(before[i]));
      if (inAfter) out.push_back(boundsOf(after[i]));
    }
    mergeRects(out, maxRects);
    return out;
  }
  // Of the rest, a command found unchanged in the other list (it may have moved up or down the
  // list) changes no pixel unless one that overlaps it now comes on the other side of it.
  std::vector<PixelRect> was, is;
  for (size_t i = head; i < endBefore; ++i) was.push_back(boundsOf(before[i]));
  for (size_t i = head; i < endAfter; ++i) is.push_back(boundsOf(after[i]));
  std::vector<int> match(was.size(), -1);
  std::vector<bool> taken(is.size(), false);
  // Any pairing of equal commands gives the same answer (what is drawn over a pixel stays in
  // order either way); looking on from the last match finds a list in order in one pass.
  size_t from = 0;
  for (size_t i = 0; i < was.size(); ++i)
    for (size_t step = 0; step < is.size(); ++step) {
      size_t j = (from + step) % is.size();
      if (!taken[j] && same(before[head + i], after[head + j])) {
        match[i] = static_cast<int>(j);
        taken[j] = true;
        from = j + 1;
        break;
      }
    }
  std::vector<bool> reordered(was.size(), false);
  for (size_t i = 0; i < was.size(); ++i)
    for (size_t k = i + 1; k < was.size() && match[i] >= 0; ++k)
      if (match[k] >= 0 && match[k] < match[i] && was[i].intersects(was[k]))
        reordered[i] = reordered[k] = true;
  for (size_t i = 0; i < was.size(); ++i)
    if (match[i] < 0 || reordered[i]) out.push_back(was[i]);
  for (size_t j = 0; j < is.size(); ++j)
    if (!taken[j]) out.push_back(is[j]);
  mergeRects(out, maxRects);
  return out;
}

}  // namespace engine
