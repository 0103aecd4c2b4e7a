#pragma once
// Layers and the collision matrix of the game scene, shared by the builder, the
// ball and the built-in player.

#include <cstdint>

namespace engine {
class Engine;
}

namespace ballLayers {
constexpr int Default = 0;  // a ball that has left the field (bursting)
constexpr int Ball = 9;     // settled field balls; every neighbour search uses it
constexpr int Mesh = 10;    // board cells, as found by the cell search
constexpr int Falling = 13;
constexpr int CrossBorder = 14;   // the line a rounded field must not cross
constexpr int Flying = 17;        // a ball in the launcher or in flight
constexpr int Border = 18;        // side walls and "TopBorder"
constexpr int BottomBorder = 19;  // below the launcher: stops stray flying balls, lets falling ones pass

/// The mask that lets the physics queries see `layer` only.
constexpr uint32_t mask(int layer) {
  return 1u << layer;
}

/// Field balls at most this far apart (centre to centre) are neighbours: touching cells are 0.67
/// apart, the next ring 1.16. The colour search and the bursts around a ball reach this far.
constexpr float kNeighbourDistance = 1.0f;
/// Two places at most this far apart are next to each other for the shot's first colour look, the
/// clean-up's search, a ball's step down to the cell below and the waiting slot's hold: one cell
/// away is 0.67, two 1.16.
constexpr float kNextTo = 0.9f;
/// The search radius that finds what touches a ball: the balls of the six cells around it, or
/// the cells under it.
constexpr float kTouchRadius = 0.5f;
}  // namespace ballLayers

/// Names the layers ("Ball" = 9, "Mesh" = 10, "Falling" = 13, "CrossBorder" = 14,
/// "Flying" = 17, "Border" = 18, "BottomBorder" = 19) and sets the collision
/// matrix: flying balls rebound off the walls ("Border") and meet field balls,
/// cells, "TopBorder" and the bottom border; falling balls meet the pots
/// (default layer) and the walls only. Call once when the game scene is built.
void setupBallPhysics(engine::Engine& engine);
