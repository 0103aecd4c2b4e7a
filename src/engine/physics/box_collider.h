/*
 * A collider shaped as a box, holding its unscaled size; scale is applied when the fixture is
 * made.
 */
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  /// Full width and height.
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);

 protected:
  b2Fixture* createFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace engine
