#pragma once
// Where a shot would go before it is shot: the ball in the catapult is tried in a PhysicsProbe
// (the same Box2D world, shapes and step as the real flight, among the field as it stands) with
// the shot's own rules — the push toward the pointer, the speed bounds, the borders, what stops it
// — and the cell it would take is found by the shot's own cell search. Only things that move by
// themselves (butterflies, falling balls) are not foreseen.

#include "engine/math.h"
#include "engine/ref.h"

#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

struct ShotPreview {
  /// A release at the pointer would shoot (above the shooting line, not on a button).
  bool shoots = false;
  /// Tried: false for a ball the preview does not follow (a fire ball flies through the field).
  bool traced = false;
  /// The launch point, every turn off a wall, and where the ball stops.
  std::vector<engine::Vec2> path;
  /// The cell the ball would take; none when it would burst or be swallowed on its way.
  engine::Ref<engine::GameObject> cell;
  engine::Vec2 cellPosition;
};

/// The preview of `shot` (the ball in the catapult) released at `pointerWorld`.
ShotPreview previewShot(engine::Engine& engine, engine::GameObject& shot, engine::Vec2 pointerWorld);
