/*
 * Finds out whether a new picture is mostly the old one moved by whole pixels, and what must still
 * be drawn after such a move. findShift lets the sprites vote on a shift; movedChanges takes one,
 * checks paired commands with sameMoved and collects the rectangles the moved picture gets wrong.
 * Both pair commands by their source component. Commands, PixelShift and PixelRect have y going
 * up, while textAnchor, segmentCorners and snappedQuad give rows going down, so dy changes sign
 * between them.
 */
#include "engine/render/pixel_shift.h"

#include "engine/render/redraw_planner.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

// Rounds down to a whole pixel after flipping y: at height 600 a centre of (10.7, 100.25) gives
// (10, 499).
std::array<int, 2> textAnchor(const DrawCommand& c, int heightPx) {
  return {static_cast<int>(std::floor(c.center.x)),
          static_cast<int>(std::floor(static_cast<float>(heightPx) - c.center.y))};
}

// Builds the quad from point i to point i + 1, which must exist, with y going down. A segment
// without length has no direction: it returns false and leaves the corners untouched.
bool segmentCorners(const DrawCommand& c, size_t i, int heightPx, bool snap, std::array<Vec2, 4>& corners) {
  const float h = static_cast<float>(heightPx), half = c.width * 0.5f;
  Vec2 a{c.points[i].x, h - c.points[i].y}, b{c.points[i + 1].x, h - c.points[i + 1].y};
  Vec2 dir = (b - a).normalized();
  if (dir == Vec2{}) return false;
  // Square caps half a width long close the gaps at the joints.
  a -= dir * half;
  b += dir * half;
  // The normal is half the width long: for width 2, flipped ends (0, 0) and (10, 0) give corners
  // (-1, 1), (-1, -1), (11, -1) and (11, 1), in order around the quad.
  Vec2 n{-dir.y * half, dir.x * half};
  corners = {a + n, a - n, b - n, b + n};
  if (snap)
    for (Vec2& p : corners) p = {std::floor(p.x), std::floor(p.y)};
  return true;
}

bool segmentReaches(const DrawCommand& c, size_t i, int heightPx, const Rect& area) {
  // The quad lies within its ends' box grown by the width (caps and sides, and a pixel of snap).
  const float h = static_cast<float>(heightPx), grow = c.width + 1;
  const Vec2 a = c.points[i], b = c.points[i + 1];
  // Flipping y swaps the extremes, so the higher point gives the smaller row. A yes may still miss
  // the area, but a no is certain.
  return std::min(a.x, b.x) - grow <= area.max.x && std::max(a.x, b.x) + grow >= area.min.x &&
         h - std::max(a.y, b.y) - grow <= area.max.y && h - std::min(a.y, b.y) + grow >= area.min.y;
}

namespace {

bool sameText(const DrawCommand& a, const DrawCommand& b) {
  return a.color == b.color && a.text == b.text && a.fontPx == b.fontPx && a.align == b.align &&
         a.bold == b.bold && a.wrapPx == b.wrapPx && a.boxPx == b.boxPx && a.shrink == b.shrink &&
         a.outline == b.outline && a.shadow == b.shadow && a.shadowOffset == b.shadowOffset;
}

/// Pairs the commands of the two lists made by the same component (the first of one with the
/// first of the other, and so on), in the order of `after`; the rest are on their own.
struct Pairing {
  std::vector<std::pair<size_t, size_t>> pairs;  // (in before, in after)
  std::vector<size_t> onlyBefore, onlyAfter;
};

// Sorts both lists by component and walks them side by side, as in a merge. Before A, A, B against
// after A, B, C pairs A and B, leaving the second A only in before and C only in after.
Pairing pairBySource(const std::vector<DrawCommand>& before, size_t beforeCount,
                     const std::vector<DrawCommand>& after, size_t afterCount) {
  using Key = std::pair<const Component*, size_t>;
  auto keys = [](const std::vector<DrawCommand>& list, size_t count) {
    std::vector<Key> out;
    out.reserve(count);
    // The index breaks ties, so commands sharing a source, such as a burst's particles, stay in
    // drawing order.
    for (size_t i = 0; i < count; ++i) out.emplace_back(list[i].source, i);
    std::sort(out.begin(), out.end());
    return out;
  };
  const std::vector<Key> b = keys(before, beforeCount), a = keys(after, afterCount);
  Pairing p;
  size_t i = 0, j = 0;
  while (i < b.size() || j < a.size()) {
    if (j == a.size() || (i < b.size() && b[i].first < a[j].first)) {
      p.onlyBefore.push_back(b[i++].second);
    } else if (i == b.size() || a[j].first < b[i].first) {
      p.onlyAfter.push_back(a[j++].second);
    } else {
      p.pairs.emplace_back(b[i++].second, a[j++].second);
    }
  }
  std::sort(p.pairs.begin(), p.pairs.end(), [](const auto& x, const auto& y) { return x.second < y.second; });
  return p;
}

/// The whole pixels of the command's bounds, moved.
PixelRect movedBounds(const DrawCommand& c, PixelShift s, int width, int height) {
  // Moves before clamping to the screen: bounds from -10 to 5 moved by 8 cover 0 to 13, whereas
  // clamping first would lose 0 to 8.
  Rect r = screenBounds(c);
  const Vec2 by{static_cast<float>(s.dx), static_cast<float>(s.dy)};
  return pixelsOf({r.min + by, r.max + by}, width, height);
}

}  // namespace

bool sameMoved(const DrawCommand& before, const DrawCommand& after, PixelShift s, int width, int height) {
  if (before.kind != after.kind) return false;
  switch (after.kind) {
    case DrawKind::Sprite: {
      if (before.sprite != after.sprite || !(before.uv == after.uv) || before.flipX != after.flipX ||
          before.flipY != after.flipY || before.rotation != after.rotation || !(before.size == after.size) ||
          !sameTint(before.color, after.color))
        return false;
      const std::array<int, 4> was = snappedQuad(before, height), is = snappedQuad(after, height);
      return is[0] == was[0] + s.dx && is[1] == was[1] - s.dy;
    }
    case DrawKind::Text: {
      if (!sameText(before, after)) return false;
      const std::array<int, 2> was = textAnchor(before, height), is = textAnchor(after, height);
      return is[0] == was[0] + s.dx && is[1] == was[1] - s.dy;
    }
    case DrawKind::Line: {
      if (!(before.color == after.color) || before.width != after.width ||
          before.points.size() != after.points.size())
        return false;
      // Segments off the target, before and after, put no pixel on it (a long road is mostly
      // elsewhere); those on it must have moved exactly.
      const Vec2 by{static_cast<float>(s.dx), static_cast<float>(-s.dy)};
      const Rect target{{-2, -2}, {static_cast<float>(width + 2), static_cast<float>(height + 2)}};
      // Where the target's pixels lay before the move: with width 800 and dx 5, x from -7 to 797.
      // A segment is skipped only if it misses the target now and missed this area then.
      const Rect behind{target.min - by, target.max - by};
      for (size_t i = 0; i + 1 < after.points.size(); ++i) {
        if (!segmentReaches(after, i, height, target) && !segmentReaches(before, i, height, behind)) continue;
        std::array<Vec2, 4> was, is;
        const bool drawn = segmentCorners(before, i, height, true, was);
        if (drawn != segmentCorners(after, i, height, true, is)) return false;
        for (size_t k = 0; drawn && k < 4; ++k)
          if (!(is[k] == was[k] + by)) return false;
      }
      return true;
    }
  }
  return false;
}

std::optional<PixelShift> findShift(const std::vector<DrawCommand>& before, size_t beforeCount,
                                    const std::vector<DrawCommand>& after, size_t afterCount, int heightPx) {
  auto delta = [heightPx](const DrawCommand& was, const DrawCommand& is) {
    const std::array<int, 4> a = snappedQuad(was, heightPx), b = snappedQuad(is, heightPx);
    return PixelShift{b[0] - a[0], a[1] - b[1]};
  };
  // A still picture is told at once by its first sprite.
  auto firstSprite = [](const std::vector<DrawCommand>& list, size_t count) {
    for (size_t i = 0; i < count; ++i)
      if (list[i].kind == DrawKind::Sprite) return i;
    return count;
  };
  const size_t b0 = firstSprite(before, beforeCount), a0 = firstSprite(after, afterCount);
  if (b0 == beforeCount || a0 == afterCount) return std::nullopt;
  // Saves the pairing and voting when the same component comes first in both and has not moved,
  // whatever later sprites do.
  if (before[b0].source == after[a0].source && delta(before[b0], after[a0]) == PixelShift{})
    return std::nullopt;

  std::vector<std::pair<PixelShift, size_t>> votes;
  size_t sprites = 0;
  for (auto [i, j] : pairBySource(before, beforeCount, after, afterCount).pairs) {
    if (before[i].kind != DrawKind::Sprite || after[j].kind != DrawKind::Sprite) continue;
    ++sprites;
    PixelShift d = delta(before[i], after[j]);
    auto it = std::find_if(votes.begin(), votes.end(), [d](const auto& v) { return v.first == d; });
    if (it == votes.end())
      votes.emplace_back(d, 1);
    else
      ++it->second;
  }
  if (votes.empty()) return std::nullopt;
  auto most = std::max_element(votes.begin(), votes.end(),
                               [](const auto& x, const auto& y) { return x.second < y.second; });
  // At least three quarters of the paired sprites must agree: of 8, 6 are enough (24 against 24)
  // and 5 are not (20 against 24). The rest are left to movedChanges.
  if (most->first == PixelShift{} || most->second * 4 < sprites * 3) return std::nullopt;
  return most->first;
}

std::optional<std::vector<PixelRect>> movedChanges(const std::vector<DrawCommand>& before, size_t beforeCount,
                                                   const std::vector<DrawCommand>& after, size_t afterCount,
                                                   PixelShift s, int width, int height, size_t maxRects) {
  std::vector<PixelRect> out;
  // The strips of the target the moved picture leaves uncovered: the rows across, and the
  // columns beside the rest (apart, they are not merged into the rectangle around both).
  const int y0 = s.dy > 0 ? std::min(s.dy, height) : 0, y1 = s.dy < 0 ? std::max(0, height + s.dy) : height;
  // On 800 by 600 with dx 5 and dy 3, rows 0 to 3 are uncovered across the width, and columns 0 to
  // 5 from row 3 up. The limits keep larger shifts on the screen.
  if (s.dy > 0) out.push_back({0, 0, width, y0});
  if (s.dy < 0) out.push_back({0, y1, width, height});
  if (s.dx > 0) out.push_back({0, y0, std::min(s.dx, width), y1});
  if (s.dx < 0) out.push_back({std::max(0, width + s.dx), y0, width, y1});
  const Pairing p = pairBySource(before, beforeCount, after, afterCount);
  size_t latest = 0;
  bool any = false;
  // Pairs come in the order of after, so the old indices of unchanged commands must rise. A 2
  // following a 4 means two swapped places and may now overlap the other way round, so the shift
  // is given up.
  for (auto [i, j] : p.pairs) {
    if (sameMoved(before[i], after[j], s, width, height)) {
      // The moved picture holds these in their old order.
      if (any && i < latest) return std::nullopt;
      latest = i;
      any = true;
      continue;
    }
    // Both places need drawing: where the move carried the old pixels, and where the command is
    // now. Vanished commands below need only the first, new ones only the second.
    out.push_back(movedBounds(before[i], s, width, height));
    out.push_back(pixelsOf(screenBounds(after[j]), width, height));
  }
  for (size_t i : p.onlyBefore) out.push_back(movedBounds(before[i], s, width, height));
  for (size_t j : p.onlyAfter) out.push_back(pixelsOf(screenBounds(after[j]), width, height));
  mergeRects(out, maxRects);
  return out;
}

}  // namespace engine
