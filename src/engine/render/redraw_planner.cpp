#include "engine/render/redraw_planner.h"

#include <algorithm>

namespace engine {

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
             a.bold == b.bold && a.outline == b.outline && a.shadow == b.shadow &&
             a.shadowOffset == b.shadowOffset;
  }
  return false;
}

void RedrawPlanner::invalidate() {
  any_ = false;
  cached_ = 0;
  stableBefore_ = 0;
}

RedrawPlan RedrawPlanner::plan(std::vector<DrawCommand> list, Color background, bool force) {
  size_t same = 0;
  if (any_ && background == background_) {
    size_t n = std::min(list.size(), last_.size());
    while (same < n && samePicture(list[same], last_[same])) ++same;
  }
  bool unchanged = any_ && same == list.size() && same == last_.size() && background == background_;
  RedrawPlan plan;
  if (!unchanged || force) {
    plan.draw = true;
    if (same < cached_) cached_ = 0;  // the cached picture no longer shows the bottom of the list
    // Grow the cache only over commands that held still for two frames: what changes every
    // frame would make it be drawn anew every frame.
    size_t stable = std::min(same, stableBefore_);
    if (caching_ && stable > cached_) {
      cached_ = stable;
      plan.rebuild = true;
    }
    plan.cached = caching_ ? cached_ : 0;
    stableBefore_ = same;
  }
  last_ = std::move(list);
  background_ = background;
  any_ = true;
  return plan;
}

}  // namespace engine
