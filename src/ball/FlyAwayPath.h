#pragma once
// The way an animal freed on an Animals level (ball::FlyToTarget) and a Rounded level's centre ball
// (mainscript::FlyCenterBall) leave the field: a dip, then up and to the right out of the screen,
// turning as they go, in 0.6 s.

#include "ball/AnimationCurve.h"

#include "engine/math.h"
#include "engine/transform.h"

class FlyAwayPath {
 public:
  static constexpr float kSeconds = 0.6f;

  explicit FlyAwayPath(engine::Vec2 from)
      : x_{{0, from.x}, {0.5f, 2.3f}}, y_{{0, from.y}, {0.2f, from.y - 1}, {0.5f, 6}} {}

  /// Puts `t` at the path's point `seconds` in and turns it one step on; true once it is over.
  bool step(engine::Transform& t, float seconds) const {
    t.setPosition({x_.evaluate(seconds), y_.evaluate(seconds)});
    t.setLocalRotation(t.localRotation() - 10);
    return seconds >= kSeconds;
  }

 private:
  AnimationCurve x_, y_;
};
