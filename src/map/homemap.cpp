/*
 * Leaves the map by asking the engine for the "menu" scene.
 */
#include "map/homemap.h"

#include "engine/engine.h"

void homemap::onhome() {
  engine().loadScene("menu");
}
