#pragma once
// The target star: counts one target and, during play, flies up to the goal counter.

#include "engine/component.h"
#include "engine/math.h"

class SmoothMove : public engine::Component {
 public:
  /// Where the star flies during play (world units).
  engine::Vec2 targetPos{2.3f, 6.3f};

  void start() override;
  void update() override;

 private:
  bool flying_ = false;
  double startTime_ = 0;
  float speed_ = 0.5f;
  engine::Vec2 from_{};
};
