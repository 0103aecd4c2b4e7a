#pragma once
// Decides what a backend draws each frame. Nothing when the picture is the one already on
// screen. Otherwise the whole list, but the longest run of commands at the bottom of the list
// that stayed the same for two frames (the background, a field of balls sitting still) is
// drawn once into a cached picture and copied from there, so a ball in flight does not pay
// for the hundreds that sit still. Drawing from the cache gives the same pixels as drawing
// every command, because the cache holds exactly the bottom of the list drawn in order.

#include "engine/art/color.h"
#include "engine/render/draw_command.h"

#include <cstddef>
#include <vector>

namespace engine {

/// True when the two commands put the same pixels on screen (the sort keys and the source do
/// not matter once the list is in drawing order).
bool samePicture(const DrawCommand& a, const DrawCommand& b);

struct RedrawPlan {
  /// The picture changed, or a redraw was forced: draw and present.
  bool draw = false;
  /// Commands [0, cached) come from the cached picture; 0 draws everything.
  size_t cached = 0;
  /// Draw the cached picture anew from commands [0, cached) first.
  bool rebuild = false;
};

class RedrawPlanner {
 public:
  /// Plans the frame of `list` drawn over `background`. `force` draws even an unchanged
  /// picture (a window exposed or resized, a screenshot). Keeps the list for the next frame.
  RedrawPlan plan(std::vector<DrawCommand> list, Color background, bool force = false);
  /// The list of the last planned frame.
  const std::vector<DrawCommand>& list() const { return last_; }
  /// Forgets the cached picture (the target was lost or changed size); the next frame draws.
  void invalidate();
  /// Off: every drawn frame draws every command (a renderer without target textures).
  void setCaching(bool on) { caching_ = on; }

 private:
  std::vector<DrawCommand> last_;
  Color background_;
  bool any_ = false;         // a frame was planned since the last invalidate
  size_t cached_ = 0;        // commands in the cached picture
  size_t stableBefore_ = 0;  // unchanged bottom of the list in the last drawn frame
  bool caching_ = true;
};

}  // namespace engine
