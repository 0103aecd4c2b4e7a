#pragma once
// One dot of the aiming line: it crawls from its own place to the next dot's place and starts
// over, so the line seems to flow away from the launcher.

#include "engine/component.h"
#include "engine/math.h"

class LinePoint : public engine::Component {
 public:
  engine::Vec2 startPoint;
  /// The following dot's place; equal to startPoint for the last dot of a leg.
  engine::Vec2 nextPoint;
  float speed = 5;
  float timeToLerp = 5;
  float timeLerped = 0;
  int nextWayPoint = 0;

  void start() override;
  void update() override;
};
