#pragma once

namespace engine {
class Engine;
}

namespace hexpop {

/// A small scene that exercises every engine layer before the game's scenes exist: a camera,
/// shaded balls, a title, a button that drops a ball (with a pop), and a ball falling on a floor.
void buildPlaceholderScene(engine::Engine& engine);

}  // namespace hexpop
