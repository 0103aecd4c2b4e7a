#include "app/scenes_registry.h"

#include "app/placeholder_scene.h"
#include "scenes/map_scene.h"

#include "engine/engine.h"

namespace hexpop {

void registerScenes(engine::Engine& engine) {
  engine.registerScene("placeholder", buildPlaceholderScene);
  registerMapScene(engine);
}

}  // namespace hexpop
