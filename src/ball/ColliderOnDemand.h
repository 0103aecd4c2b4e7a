#pragma once
// Keeps its object's collider off until the shot under way first needs it, then switches it on
// for good. Every collider added to the physics world reorders Box2D's queries (which free cell a
// ball takes among equals, for one), so a border only some plays ever reach is added only in
// those plays, and every other seeded run stays exactly as it was.

#include "engine/component.h"

#include <functional>

class ball;

class ColliderOnDemand final : public engine::Component {
 public:
  /// True when the shot (the controller's newBall: in flight, or just settled) needs the collider.
  std::function<bool(const ball& shot)> needed;

  void update() override;
};
