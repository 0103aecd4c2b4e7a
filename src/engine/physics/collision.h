#pragma once
// What a component is told about a new contact, after the physics step.

#include "engine/math.h"

#include <vector>

namespace engine {

class Collider;
class GameObject;

struct ContactPoint {
  Vec2 point;
  /// Unit normal pointing from the other collider toward this object.
  Vec2 normal;
};

struct Collision {
  /// The other object's collider.
  Collider* collider = nullptr;
  /// This object's own collider.
  Collider* otherCollider = nullptr;
  /// The other object.
  GameObject* gameObject = nullptr;
  /// World contact points (one or two).
  std::vector<ContactPoint> contacts;
  /// The other body's velocity minus this body's, when the contact began.
  Vec2 relativeVelocity;
};

}  // namespace engine
