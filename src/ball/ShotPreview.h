#pragma once
// Where a shot would go before it is shot: the ball in the catapult is tried in a PhysicsProbe
// (the same Box2D world, shapes and step as the real flight, among the field as it stands) with
// the shot's own rules — the push toward the pointer, the speed bounds, the borders, what stops it
// — and the cell it would take is found by the shot's own cell search. Only things that move by
// themselves (butterflies, falling balls) are not foreseen.

#include "engine/math.h"
#include "engine/ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Engine;
class GameObject;
class PhysicsProbe;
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

/// Previews shots, keeping its copy of the field while the field holds still.
class ShotPreviewer {
 public:
  ShotPreviewer();
  ~ShotPreviewer();
  ShotPreviewer(const ShotPreviewer&) = delete;
  ShotPreviewer& operator=(const ShotPreviewer&) = delete;

  /// The preview of `shot` (the ball in the catapult) released at `pointerWorld`.
  ShotPreview preview(engine::Engine& engine, engine::GameObject& shot, engine::Vec2 pointerWorld);
  /// How many times the field was copied (a fresh copy each time the field changed).
  int copies() const { return copies_; }

 private:
  std::unique_ptr<engine::PhysicsProbe> probe_;
  uint64_t fingerprint_ = 0;
  int copies_ = 0;
};
