#pragma once
// A butterfly crossing the play area at a random height. A flying ball catches it; it is gone
// once it leaves the strip x = -4 … 4.

#include "engine/component.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace engine {
class Collider;
}

class butterfly final : public engine::Component {
 public:
  engine::Vec2 tempPosition;
  engine::Vec2 targetPrepare;
  /// Copies of the controller's flags, taken when the butterfly is created.
  bool isPaused = false;
  bool arcadeMode = false;
  double startTime = 0;
  /// Set by the spawner: 1 enters from the right, any other value from the left, mirrored.
  int revertButterFly = 0;

  /// Starts a flight to (target.x, target.y).
  void bounceTo(engine::Vec2 vector3);
  void flyTo(engine::Vec2 vector) { bounceTo(vector); }
  engine::Routine bonceCoroutine();

  void awake() override;
  void start() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
};
