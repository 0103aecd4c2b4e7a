#include "app/scenes_registry.h"

#include "app/placeholder_scene.h"
#include "scenes/game_scene.h"
#include "scenes/map_scene.h"
#include "scenes/menu_scene.h"

#include "engine/engine.h"

#include <optional>
#include <string>

namespace hexpop {

void registerScenes(engine::Engine& engine) {
  // The level model reads level texts (a level's goal for the play popup) through the engine.
  connectLevelServices();
  engine.registerScene("placeholder", buildPlaceholderScene);
  registerMapScene(engine);
  registerMenuScenes(engine);
}

}  // namespace hexpop
