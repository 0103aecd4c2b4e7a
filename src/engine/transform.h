#pragma once
// Position, z rotation (degrees) and scale of an object relative to its parent.

#include "engine/math.h"

#include <cstdint>

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  Vec2 localPosition() const { return localPos_; }
  void setLocalPosition(Vec2 p) {
    localPos_ = p;
    ++changes_;
  }
  float localZ() const { return z_; }
  void setLocalZ(float z) { z_ = z; }
  float localRotation() const { return localRot_; }
  void setLocalRotation(float degrees) {
    localRot_ = degrees;
    ++changes_;
  }
  Vec2 localScale() const { return localScale_; }
  void setLocalScale(Vec2 s) {
    localScale_ = s;
    ++changes_;
  }

  /// World position, through every parent.
  Vec2 position() const;
  void setPosition(Vec2 world);
  float rotation() const;
  void setRotation(float worldDegrees);
  /// Product of the scales up the hierarchy.
  Vec2 lossyScale() const;

  void translate(Vec2 worldDelta) { setPosition(position() + worldDelta); }
  Vec2 transformPoint(Vec2 local) const;
  Vec2 inverseTransformPoint(Vec2 world) const;

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  /// Rises whenever any transform in the program changes (or an object is re-parented), so
  /// a cache of world poses can tell in O(1) that nothing has moved.
  static uint64_t changeCount() { return changes_; }
  static void noteChange() { ++changes_; }

 private:
  GameObject& owner_;
  Vec2 localPos_{};
  float z_ = 0;
  float localRot_ = 0;
  Vec2 localScale_{1, 1};
  static inline uint64_t changes_ = 0;
};

}  // namespace engine
