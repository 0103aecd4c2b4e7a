#pragma once
// Development keys until the boost buttons exist: 1 turns the catapult ball into a rainbow
// ball, 2 into a fire ball. Does nothing in release builds.

#include "ball/BoostType.h"

#include "engine/component.h"

class DebugBoostKeys : public engine::Component {
 public:
  void update() override;
  /// Gives the ball waiting in "boxCatapult" the boost; false when there is none to give.
  static bool boostCatapultBall(BoostType type);
};
