#pragma once
// A bonus drifting across the play area; its object's name tells the kind: "bonus_liana"
// switches the liana boost on when caught, "bonus_score" is worth 100 points.

#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class Collider;
}

class bonus final : public engine::Component {
 public:
  /// 1 enters from the right, 0 from the left, mirrored; chosen at creation.
  int revertButterFly = 0;
  engine::Vec2 target;
  /// Creation time.
  double timed = 0;
  /// Points of a caught score bonus.
  static constexpr int kScore = 100;

  void awake() override;
  void start() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
};
