#pragma once
// Poses of objects as the physics world builds its bodies from them (shared by the world and
// its probes, so both place a shape on exactly the same floats), and the world's step settings.

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/transform.h"

#include <box2d/box2d.h>

namespace engine::detail {

inline constexpr int kStepVelocityIterations = 8;
inline constexpr int kStepPositionIterations = 3;

/// World position, rotation and lossy scale in one walk up the hierarchy
/// (the same maths as Transform, without its repeated walks).
struct Pose {
  Vec2 pos;
  float rot = 0;
  Vec2 scale{1, 1};
};

/// `parent` followed by the local transform `t`.
inline Pose compose(const Pose& parent, const Transform& t) {
  Vec2 l = t.localPosition();
  l = {l.x * parent.scale.x, l.y * parent.scale.y};
  Vec2 s = t.localScale();
  return {parent.pos + (parent.rot != 0 ? rotate(l, parent.rot) : l),
          parent.rot + t.localRotation(),
          {parent.scale.x * s.x, parent.scale.y * s.y}};
}

inline Pose worldPose(const GameObject& obj) {
  constexpr int kMaxDepth = 32;
  const GameObject* chain[kMaxDepth];
  int n = 0;
  for (const GameObject* p = &obj; p; p = p->parent()) {
    if (n == kMaxDepth) {
      const Transform& t = obj.transform();
      return {t.position(), t.rotation(), t.lossyScale()};
    }
    chain[n++] = p;
  }
  Pose r;
  for (int i = n - 1; i >= 0; --i) r = compose(r, chain[i]->transform());
  return r;
}

/// A dynamic body's mass from its fixtures (density 1), or `mass` when above 0 (the inertia scaled
/// alike): what Rigidbody::setMass promises.
inline void applyBodyMass(b2Body& body, float mass) {
  body.ResetMassData();
  if (mass <= 0) return;
  b2MassData md;
  body.GetMassData(&md);
  float k = md.mass > 0 ? mass / md.mass : 1;
  md.mass = mass;
  md.I *= k;
  body.SetMassData(&md);
}

}  // namespace engine::detail
