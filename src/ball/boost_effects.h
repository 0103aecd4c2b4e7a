#pragma once
// The effects a boosted ball carries: "Particles/Rainbow" and "Particles/Fireball", a glow
// that bursts when the boost is given and then trails the ball in flight.

namespace engine {
class Engine;
}

/// Registers (or replaces) the two boost effect templates. Uses the sprites "soft" and
/// "flame" of the game scene's picture library.
void registerBoostTemplates(engine::Engine& engine);
