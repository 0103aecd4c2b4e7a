#include "engine/render/redraw_planner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {

int sourceWidth(const DrawCommand& c) {
  if (!c.sprite) return 0;
  return std::max(1, static_cast<int>(std::lround((c.uv.max.x - c.uv.min.x) * c.sprite->pixelWidth())));
}

int sourceHeight(const DrawCommand& c) {
  if (!c.sprite) return 0;
  return std::max(1, static_cast<int>(std::lround((c.uv.max.y - c.uv.min.y) * c.sprite->pixelHeight())));
}

bool samePicture(const DrawCommand& a, const DrawCommand& b) {
  if (a.kind != b.kind || !(a.color == b.color)) return false;
  switch (a.kind) {
    case DrawKind::Sprite:
      return a.sprite == b.sprite && a.center == b.center && a.size == b.size && a.rotation == b.rotation &&
             a.uv == b.uv && a.flipX == b.flipX && a.flipY == b.flipY;
    case DrawKind::Line:
      return a.width == b.width && a.points == b.points;
    case DrawKind::Text:
      return a.center == b.center && a.text == b.text && a.fontPx == b.fontPx && a.align == b.align &&
             a.bold == b.bold && a.wrapPx == b.wrapPx && a.boxPx == b.boxPx && a.shrink == b.shrink &&
             a.outline == b.outline && a.shadow == b.shadow && a.shadowOffset == b.shadowOffset;
  }
  return false;
}

namespace {

int tintByte(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

bool sameTint(Color a, Color b) {
  return tintByte(a.r) == tintByte(b.r) && tintByte(a.g) == tintByte(b.g) && tintByte(a.b) == tintByte(b.b) &&
         tintByte(a.a) == tintByte(b.a);
}

std::array<int, 4> snappedQuad(const DrawCommand& c, int heightPx) {
  float x = c.center.x - c.size.x * 0.5f, y = static_cast<float>(heightPx) - c.center.y - c.size.y * 0.5f;
  return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)),
          snappedLength(c.size.x, sourceWidth(c)), snappedLength(c.size.y, sourceHeight(c))};
}

bool RedrawPlanner::samePixels(const DrawCommand& a, const DrawCommand& b) const {
  bool snappable = snapHeight_ > 0 && a.kind == DrawKind::Sprite && b.kind == DrawKind::Sprite &&
                   a.rotation == 0 && b.rotation == 0 && !a.flipX && !a.flipY && !b.flipX && !b.flipY;
  if (!snappable) return samePicture(a, b);
  return a.sprite == b.sprite && a.uv == b.uv && sameTint(a.color, b.color) &&
         snappedQuad(a, snapHeight_) == snappedQuad(b, snapHeight_);
}

Rect screenBounds(const DrawCommand& c) {
  // A pixel of slack covers rounding and filtering at the edges.
  constexpr float kSlack = 2;
  switch (c.kind) {
    case DrawKind::Sprite: {
      // The quad turns about its centre.
      float a = c.rotation * 3.14159265f / 180.0f, cs = std::abs(std::cos(a)), sn = std::abs(std::sin(a));
      float w = std::abs(c.size.x), h = std::abs(c.size.y);
      return Rect::fromCenter(c.center, {w * cs + h * sn + 2 * kSlack, w * sn + h * cs + 2 * kSlack});
    }
    case DrawKind::Line: {
      if (c.points.empty()) return {};
      Rect r{c.points.front(), c.points.front()};
      for (Vec2 p : c.points)
        r = {{std::min(r.min.x, p.x), std::min(r.min.y, p.y)},
             {std::max(r.max.x, p.x), std::max(r.max.y, p.y)}};
      float grow = c.width + kSlack;
      return {r.min - Vec2{grow, grow}, r.max + Vec2{grow, grow}};
    }
    case DrawKind::Text: {
      // No glyph is wider than its size; outline and shadow add a little.
      float w = c.fontPx * static_cast<float>(c.text.size()) + c.fontPx, h = 2 * c.fontPx;
      // A wrapped text has at most a line a word.
      if (c.wrapPx > 0) h *= static_cast<float>(1 + std::count(c.text.begin(), c.text.end(), ' '));
      // A text too wide for its box may break into lines that fill the box's height.
      h = std::max(h, c.boxPx.y + 2 * kSlack);
      float shift = std::abs(c.shadowOffset.x) + std::abs(c.shadowOffset.y) + kSlack;
      float left = c.align == TextAlign::Left    ? c.center.x
                   : c.align == TextAlign::Right ? c.center.x - w
                                                 : c.center.x - w / 2;
      return {{left - shift, c.center.y - h / 2 - shift}, {left + w + shift, c.center.y + h / 2 + shift}};
    }
  }
  return {};
}

namespace {
bool overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}
}  // namespace

std::vector<DrawCommand> RedrawPlanner::reordered(std::vector<DrawCommand> list) const {
  if (list.size() != given_.size()) return list;
  std::vector<size_t> moved;
  for (size_t i = 0; i < list.size(); ++i)
    if (!samePixels(list[i], given_[i])) {
      if (moved.size() == kMaxMoved) return list;
      moved.push_back(i);
    }
  if (moved.empty()) return list;
  // A command may go to the top only if nothing that stays above it in the list overlaps it.
  std::vector<bool> isMoved(list.size(), false);
  for (size_t i : moved) isMoved[i] = true;
  for (size_t i : moved) {
    Rect box = screenBounds(list[i]);
    for (size_t j = i + 1; j < list.size(); ++j)
      if (!isMoved[j] && overlap(box, screenBounds(list[j]))) return list;
  }
  std::vector<DrawCommand> out;
  out.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i)
    if (!isMoved[i]) out.push_back(std::move(list[i]));
  for (size_t i : moved) out.push_back(std::move(list[i]));
  return out;
}

RedrawPlan RedrawPlanner::adopt(std::vector<DrawCommand> list, Color background, size_t cached) {
  RedrawPlan plan;
  plan.draw = true;
  plan.cached = caching_ ? std::min(cached, list.size()) : 0;
  cached_ = plan.cached;
  noteHeld(plan.cached);
  given_ = list;
  previous_ = std::exchange(last_, std::move(list));
  background_ = background;
  any_ = true;
  return plan;
}

void RedrawPlanner::invalidate() {
  any_ = false;
  given_.clear();
  cached_ = 0;
  held_.fill(0);
}

RedrawPlan RedrawPlanner::plan(std::vector<DrawCommand> given, Color background, bool force) {
  bool sameBackground = any_ && background == background_;
  auto same = [this](const DrawCommand& a, const DrawCommand& b) { return samePixels(a, b); };
  bool unchanged = sameBackground && given.size() == given_.size() &&
                   std::equal(given.begin(), given.end(), given_.begin(), same);
  RedrawPlan plan;
  if (unchanged && !force) {
    noteHeld(last_.size());  // all of it held still: a later change may cache it
    return plan;             // what is on screen stays; so does the list drawn
  }
  std::vector<DrawCommand> list = sameBackground ? reordered(given) : given;
  size_t held = 0;
  if (sameBackground) {
    size_t n = std::min(list.size(), last_.size());
    while (held < n && samePixels(list[held], last_[held])) ++held;
  }
  plan.draw = true;
  plan.whole = !sameBackground || force;
  if (held < cached_) cached_ = 0;  // the cached picture no longer shows the bottom of the list
  // Grow the cache only over commands that held still for kSettleFrames frames: what changes
  // every frame, or every few, would make it be drawn anew again and again.
  size_t stable = held;
  for (size_t h : held_) stable = std::min(stable, h);
  if (caching_ && stable > cached_) {
    cached_ = stable;
    plan.rebuild = true;
  }
  plan.cached = caching_ ? cached_ : 0;
  noteHeld(held);
  previous_ = std::exchange(last_, std::move(list));
  given_ = std::move(given);
  background_ = background;
  any_ = true;
  return plan;
}

}  // namespace engine
