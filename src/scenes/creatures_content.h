#pragma once
// The game scene's creatures and pickups: the "Spiders" object with its six places beside the
// field, the spider, butterfly and bonus templates, the butterfly spawner on "Creator" and the
// electric liana at the launcher.

namespace engine {
class Engine;
}

/// Where the six spider places stand, left, right, left … from the top: low beside the field,
/// clear of the balls, the launcher and the HUD strip at the top.
inline constexpr float kSpiderPlaceX = 3.3f;
inline constexpr float kSpiderPlaceY[] = {-1.2f, -2.05f, -2.9f};

/// Call after the field, the launcher and the controller exist.
void buildCreatures(engine::Engine& engine);
