#pragma once
// A stretch of side wall above the screen, for fields taller than the screen. Its collider is
// switched on the first time "TopBorder" rises above the wall below it (a tall level scrolling in)
// and stays on: every collider added to the world reorders the physics queries, so levels that
// never reach up there keep playing exactly as without it.

#include "engine/component.h"
#include "engine/ref.h"

class HighWall final : public engine::Component {
 public:
  /// Height where the wall below ends.
  float above = 7.5f;

  void update() override;
};
