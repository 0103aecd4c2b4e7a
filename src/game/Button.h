#pragma once
// The game scene's buttons that act on the launcher. "Change" swaps the launcher balls.

#include "engine/component.h"

class Button : public engine::Component {
 public:
  /// While set (a boost ball in the catapult) the launcher balls cannot be swapped.
  static inline bool goChange = false;

  /// The handler of the "Change" object: swaps the launcher balls while Playing.
  void ChangeBoost();

  /// A tap (a release of the pointer) on the object in the world.
  void update() override;
};
