#pragma once
// Decides what a backend draws each frame. Nothing when the picture is the one already on
// screen. Otherwise the whole list, but the longest run of commands at the bottom of the list
// that stayed the same for two frames (the background, a field of balls sitting still) is
// drawn once into a cached picture and copied from there, so a ball in flight does not pay
// for the hundreds that sit still. A few changed commands that overlap nothing drawn after
// them are moved to the top of the list first, which leaves every pixel as it was and lets the
// cache hold what they would have cut off. Drawing from the cache gives the same pixels as
// drawing every command, because the cache holds exactly the bottom of the list drawn in order.

#include "engine/art/color.h"
#include "engine/render/draw_command.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace engine {

/// True when the two commands put the same pixels on screen (the sort keys and the source do
/// not matter once the list is in drawing order).
bool samePicture(const DrawCommand& a, const DrawCommand& b);
/// True when the two tints are the same in bytes (all a renderer that tints in bytes can tell).
bool sameTint(Color a, Color b);
/// A screen rectangle (pixels, y up) that holds every pixel the command may touch.
Rect screenBounds(const DrawCommand& c);

/// The whole pixels a renderer that snaps to pixels (SDL's software renderer, see
/// RedrawPlanner::setPixelSnap) gives a side of an unturned sprite of `sourcePixels`: those of
/// the picture when they are within a pixel of its length (a picture drawn for its size on screen
/// is copied pixel for pixel, not scaled down by one), else its length rounded.
inline int snappedLength(float length, int sourcePixels) {
  return std::abs(length - static_cast<float>(sourcePixels)) < 1 ? sourcePixels
                                                                 : static_cast<int>(std::lround(length));
}
/// The source pixels of a sprite command, across and up (0 without a sprite).
int sourceWidth(const DrawCommand& c);
int sourceHeight(const DrawCommand& c);
/// The whole-pixel quad {x, y, width, height} a renderer that snaps fills for an unturned sprite
/// on a target `heightPx` high, placed from its top left (y down): the corner on the pixel that
/// holds it (floored, so a quad moved by whole pixels fills the same pixels moved, also left of or
/// above the target), the sides by snappedLength.
std::array<int, 4> snappedQuad(const DrawCommand& c, int heightPx);

struct RedrawPlan {
  /// The picture changed, or a redraw was forced: draw and present.
  bool draw = false;
  /// Commands [0, cached) come from the cached picture; 0 draws everything.
  size_t cached = 0;
  /// Draw the cached picture anew from commands [0, cached) first.
  bool rebuild = false;
  /// Every pixel may have changed (the first frame, a new background, a forced redraw); else
  /// only those where previousList() and list() differ (changedPixels).
  bool whole = true;
};

class RedrawPlanner {
 public:
  /// Plans the frame of `list` drawn over `background`. `force` draws even an unchanged
  /// picture (a window exposed or resized, a screenshot). Keeps the list for the next frame.
  RedrawPlan plan(std::vector<DrawCommand> list, Color background, bool force = false);
  /// The list of the last planned frame, in the order to draw it (see above).
  const std::vector<DrawCommand>& list() const { return last_; }
  /// The list drawn before it (what the screen showed until this frame).
  const std::vector<DrawCommand>& previousList() const { return previous_; }
  /// True when the two commands put the same pixels on screen (with the pixel snap below).
  bool samePixels(const DrawCommand& a, const DrawCommand& b) const;
  /// At most this many changed commands are moved to the top; more redraw from the first change.
  static constexpr size_t kMaxMoved = 64;
  /// Takes `list` as the frame drawn over `background` without planning it (a renderer that moved
  /// the last picture and drew only what came into view): commands [0, cached) are in the cached
  /// picture. Returns the plan that was carried out.
  RedrawPlan adopt(std::vector<DrawCommand> list, Color background, size_t cached);
  /// Frames a run of commands at the bottom must hold still before the cache takes it in. Drawing
  /// the cache anew costs a whole frame: a launcher pointer that rests a moment between moves
  /// would otherwise make it grow over the field and fall back below the pointer each time.
  static constexpr size_t kSettleFrames = 8;
  /// Forgets the cached picture (the target was lost or changed size); the next frame draws.
  void invalidate();
  /// Off: every drawn frame draws every command (a renderer without target textures).
  void setCaching(bool on) { caching_ = on; }
  /// For a renderer that puts unturned sprites on whole pixels and tints in bytes (SDL's
  /// software renderer truncates each edge of the quad): such sprites count as changed only when
  /// their pixels would, so balls creeping by a fraction of a pixel do not redraw the screen.
  /// `heightPx` is the target's height (quads are placed from its top); 0 compares exactly.
  void setPixelSnap(int heightPx) { snapHeight_ = heightPx; }

 private:
  /// `list` with the commands changed since `given_` moved to the top where that changes no
  /// pixel; the list itself otherwise.
  std::vector<DrawCommand> reordered(std::vector<DrawCommand> list) const;

  std::vector<DrawCommand> last_;  // in drawing order
  std::vector<DrawCommand> previous_;
  std::vector<DrawCommand> given_;  // as the last frame gave it
  Color background_;
  bool any_ = false;   // a frame was planned since the last invalidate
  size_t cached_ = 0;  // commands in the cached picture
  // Unchanged bottom of the list in each of the last frames (a ring; the oldest is overwritten).
  std::array<size_t, kSettleFrames - 1> held_{};
  size_t heldNext_ = 0;
  void noteHeld(size_t held) {
    held_[heldNext_] = held;
    heldNext_ = (heldNext_ + 1) % held_.size();
  }
  bool caching_ = true;
  int snapHeight_ = 0;
};

}  // namespace engine
