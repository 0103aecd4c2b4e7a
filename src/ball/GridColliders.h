#pragma once
// The colliders of the field's free cells, which a ball switches off while it flies and on again
// when it has settled. The board's creatorBall is the one holder.

class GridColliders {
 public:
  /// The holder of the running game scene; nullptr when there is none.
  static inline GridColliders* Instance = nullptr;

  virtual void EnableGridColliders() = 0;
  virtual void OffGridColliders() = 0;

 protected:
  GridColliders() = default;
  ~GridColliders() = default;
};
