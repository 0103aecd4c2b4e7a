#pragma once
// Keeps a particle effect emitting while its object moves, so a boosted ball leaves a trail
// (the particles stay where they were born).

#include "engine/component.h"

class BoostTrail : public engine::Component {
 public:
  /// Particles per second.
  float rate = 40;

  void update() override;

 private:
  float owed_ = 0;
};
