#pragma once
// The physics layer of spiders, butterflies and bonuses: only flying balls meet them, so a
// falling ball passes a spider and a ball in the launcher never picks anything up.

namespace engine {
class Engine;
}

namespace creatureLayers {
constexpr int Creatures = 20;
}

/// Names layer 20 "Creatures" and lets it meet flying balls only. Call after setupBallPhysics.
void setupCreaturePhysics(engine::Engine& engine);
