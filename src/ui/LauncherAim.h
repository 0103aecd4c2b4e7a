#pragma once
// Turns the launcher's pointer the way the shot will go while the player aims (plain or precise
// aim alike) and leaves it pointing there after the shot.

#include "engine/component.h"
#include "engine/ref.h"

class DrawLine;

class LauncherAim : public engine::Component {
 public:
  /// How fast the pointer follows, per second (exponential approach).
  float follow = 18;

  /// The angle the pointer turns to, counter-clockwise degrees from straight up.
  float target() const { return target_; }

  void update() override;

 private:
  engine::Ref<DrawLine> line_;
  float target_ = 0;
};
