#pragma once
// A board cell, or one of the three launcher slots ("boxCatapult", "boxSecond",
// "boxFirst"). A cell records its ball and orders its drawing by height; a slot
// refills itself and releases its ball every frame (the queue rule).

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace engine {
class Collider;
struct Collision;
}  // namespace engine

class Grid : public engine::Component {
 public:
  /// While true no slot refills or releases (the controller is swapping balls).
  static inline bool waitForAnim = false;

  engine::Ref<engine::GameObject> busy;
  engine::Ref<engine::GameObject> boxFirst;
  engine::Ref<engine::GameObject> boxSecond;
  /// Horizontal offset of this cell's row, used by the one-row drop.
  float offset = 0;

  /// The ball in this slot; for a board cell only a field ball that still stands in the cell (a
  /// ball that fell, flew on, or moved away no longer counts).
  engine::GameObject* Busy() const;
  /// Records the ball and gives it the drawing order of this cell's height.
  void setBusy(engine::GameObject* b);

  /// Drawing order of a ball sitting at height y: lower cells draw over higher ones.
  static int sortingOrderFor(float y);

  /// Swaps this slot's ball with `box`'s (a scene control).
  void BounceFrom(engine::GameObject* box);

  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onCollisionEnter(const engine::Collision& c) override;

 private:
  /// What this Grid is, from its object's name (read once: every cell asks each frame).
  enum class Slot { Unknown, Cell, Catapult, Second, First };
  Slot slot() const;

  void refill();
  void release();
  void touchedBy(engine::GameObject& other);
  bool standsHere(const engine::GameObject& b) const;

  mutable Slot slot_ = Slot::Unknown;
};
