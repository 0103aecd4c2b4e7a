#pragma once

namespace engine {
class Engine;
}

namespace hexpop {

/// Every scene the program can load by name; the one place a new scene is added.
void registerScenes(engine::Engine& engine);

}  // namespace hexpop
