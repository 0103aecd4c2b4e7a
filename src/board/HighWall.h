#pragma once
// A stretch of side wall above the screen, for fields taller than the screen. Its collider is
// switched on the first time a ball in flight rises near the top of the wall below while
// "TopBorder" stands above it (a tall level), and stays on: every collider added to the world
// reorders the physics queries, so plays that never send a ball up there stay exactly as they
// were without it.

#include "engine/component.h"

class HighWall final : public engine::Component {
 public:
  /// Height where the wall below ends.
  float above = 7.5f;
  /// How far below `above` a rising ball switches the wall on (several steps of a ball at full speed).
  static constexpr float kAhead = 2.0f;

  void update() override;
};
