#pragma once
// What the controller's butterfly timer needs of the spawner on "Creator" (`creatorButterFly`,
// with the other creatures).

#include "engine/component.h"

class ButterflySpawner : public engine::Component {
 public:
  /// One butterfly; 1 enters from the right, any other value from the left, mirrored.
  virtual void createButterFly(int revertButterFly) = 0;
};
