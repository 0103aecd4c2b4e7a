#pragma once
// The "menu" scene: the start screen.

namespace engine {
class Engine;
}

/// Registers "menu".
void registerMenuScenes(engine::Engine& engine);
