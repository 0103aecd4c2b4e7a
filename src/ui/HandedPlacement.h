#pragma once
// Something that changes sides for a left-handed player: its right-handed place is kept, and the
// left-handed one is its mirror image about the screen's middle.

#include "engine/component.h"
#include "engine/math.h"

class HandedPlacement : public engine::Component {
 public:
  /// Takes the object's present place (and anchor, on the canvas) as its right-handed one.
  void awake() override;
  /// Moves to the right-handed place or its mirror image; the same call twice changes nothing.
  void place(bool leftHanded);
  /// A launcher slot: moved by LauncherSide once the launcher is at rest, never in mid-swap.
  bool launcher = false;

 private:
  engine::Vec2 position_{};
  engine::Vec2 anchorMin_{}, anchorMax_{};
  bool placed_ = false;
};
