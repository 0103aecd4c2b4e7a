#pragma once
// Layers and the collision matrix of the game scene, shared by the builder, the
// ball and the built-in player.

namespace engine {
class Engine;
}

namespace ballLayers {
constexpr int Default = 0;  // a ball that has left the field (bursting)
constexpr int Ball = 9;     // settled field balls; every neighbour search uses it
constexpr int Mesh = 10;    // board cells, as found by the cell search
constexpr int Falling = 13;
constexpr int CrossBorder = 14;  // the line a rounded field must not cross
constexpr int Flying = 17;       // a ball in the launcher or in flight
constexpr int Border = 18;       // side walls, "TopBorder", the bottom border
}  // namespace ballLayers

/// Names the layers ("Ball" = 9, "Mesh" = 10, "Border" = 18 ...) and sets the
/// collision matrix: flying balls rebound off the walls and meet field balls and
/// "TopBorder"; falling balls meet only the pots and the floor; cells meet only
/// flying balls. Call once when the game scene is built.
void setupBallPhysics(engine::Engine& engine);
