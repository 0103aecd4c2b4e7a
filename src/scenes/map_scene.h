#pragma once
// The "map" scene: one node for every shipped level along a winding road through our own
// scenery, the character, the draggable camera and the map's interface.

namespace engine {
class Engine;
}

/// Registers "map".
void registerMapScene(engine::Engine& engine);
