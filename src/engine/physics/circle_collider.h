/*
 * A collider shaped as a circle, holding its unscaled radius; scale is applied when the fixture is
 * made.
 */
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class CircleCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float r);

 protected:
  b2Fixture* createFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
