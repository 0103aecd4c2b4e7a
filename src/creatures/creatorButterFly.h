#pragma once
// The butterfly spawner on "Creator", called by the controller's butterfly timer.

#include "game/ButterflySpawner.h"

#include <string>

class creatorButterFly final : public ButterflySpawner {
 public:
  /// The butterfly template.
  std::string butterFly_hd = "Prefabs/ButterFly";
  /// The template in use, `butterFly_hd` from the start.
  std::string thePrefab;

  void awake() override;
  void createButterFly(int revertButterFly) override;
};
