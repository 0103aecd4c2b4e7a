#pragma once
// One hit of a line cast or ray cast.

#include "engine/math.h"

namespace engine {

class Collider;
class GameObject;

struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Vec2 point;
  /// Surface normal at the hit, facing the ray's origin.
  Vec2 normal;
  /// 0 at the start of the line, 1 at its end.
  float fraction = 0;
  /// World units from the start of the line.
  float distance = 0;
};

}  // namespace engine
