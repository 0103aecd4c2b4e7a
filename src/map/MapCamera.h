#pragma once
// The map camera: one finger (or the mouse, held) drags the map, it glides on briefly after the
// finger lifts, the mouse wheel scrolls it, and the view never leaves Bounds. The view moves by
// whole screen pixels. It does not follow
// the character; the map centres it with SetPosition when it refreshes.

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/render/rect.h"

namespace engine {
class Camera;
class UIElement;
struct Touch;
}  // namespace engine

class MapCamera final : public engine::Component {
 public:
  /// Converts screen points to world points; the camera on this object when unset.
  engine::Ref<engine::Camera> Camera;
  /// The world rectangle the view stays inside.
  engine::Rect Bounds{{-4, -7}, {4, 7}};
  /// The last drag step in screen pixels; the glide spends it.
  engine::Vec2 deltaV;
  /// A finger (or the mouse button) is down.
  bool touched = false;

  /// The interface over the view's top edge (the wallet's panels); none: nothing covers it. The
  /// view may pass Bounds' top by what it hides, since what is there is never seen.
  engine::Ref<engine::UIElement> Cover;

  /// World units the view moves for one notch of the mouse wheel.
  static constexpr float kWheelStep = 1.5f;

  /// Centres the view on the point, kept inside Bounds.
  void SetPosition(engine::Vec2 point);
  /// Moves the view by `step` (world units), kept inside Bounds. The view lands on whole screen
  /// pixels from where it was last put (the rest is kept for the next move), so the map moves by
  /// whole pixels and a renderer can move what it drew; at an edge of Bounds it stands on the edge.
  void Move(engine::Vec2 step);
  /// Puts the point in the middle of the part of the view below the top bar, as far as Bounds let.
  void CentreBelowCover(engine::Vec2 point);
  /// The point moved so that a view centred on it stays inside Bounds.
  engine::Vec2 ApplyBounds(engine::Vec2 point) const;

  void update() override;
  void lateUpdate() override;

 private:
  engine::Camera* camera() const;
  float viewHeight() const;
  /// Share of the view's height (0 to 1) under Cover.
  float coverShare() const;
  void HandleTouch(const engine::Touch& touch);
  void HandleMouse();
  void HandleWheel();
  void PointerDown(engine::Vec2 screen);
  void PointerMoved(engine::Vec2 screen);
  /// Moves the view by a pointer's step; false when the step was over the interface.
  bool Drag(engine::Vec2 fromScreen, engine::Vec2 toScreen);
  void Glide(float dt);
  /// Puts the view there.
  void Show(engine::Vec2 point);

  engine::Vec2 _prevPosition;
  // Where the moves would have put the view; and where it was last put exactly (SetPosition, an
  // edge of Bounds), from which it moves by whole pixels.
  engine::Vec2 _wanted, _anchor;
  // Where this component last put the view; a view put elsewhere starts afresh from there.
  engine::Vec2 _shown;
  bool _placed = false;
};
