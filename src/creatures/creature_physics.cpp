/*
 * Sets up the collision layer of the creatures.
 */
#include "creatures/creature_physics.h"

#include "ball/ball_physics.h"

#include "engine/engine.h"
#include "engine/physics/physics_world.h"

void setupCreaturePhysics(engine::Engine& engine) {
  using creatureLayers::Creatures;
  engine.setLayerName(Creatures, "Creatures");
  auto& w = engine.physics();
  // Clears all 32 pairs first; enabling Flying before this loop would be undone by it.
  for (int b = 0; b < 32; ++b) w.setLayerCollision(Creatures, b, false);
  w.setLayerCollision(Creatures, ballLayers::Flying, true);
}
