#pragma once
// The map scene's own pictures, drawn once per run into each engine's sprite library: the level
// nodes, padlock, stars, the character, the ground and the scenery of every zone.

#include "engine/art/color.h"

#include <string>

namespace engine {
class Engine;
}

namespace mapart {

/// Scenery kinds; each zone draws them in its own colours.
enum class Scenery { Tree, Pine, Bush, Flower, Rock, Pond };
inline constexpr int kZones = 5;

/// Registers "map_node", "map_node_pink", "map_lock_cover", "map_padlock", "map_star",
/// "map_solid_stars0" … "map_solid_stars3", "map_character", "map_shadow", "map_ground",
/// "map_fade" and "map_<kind><zone>" for the scenery. Cheap after the first call.
void registerMapSprites(engine::Engine& engine);

/// Sprite name of a scenery kind in a zone (0 … kZones − 1).
std::string scenerySprite(Scenery kind, int zone);
/// Ground tint of a zone.
engine::Color groundColor(int zone);
/// Road colour of a zone, and its darker edge.
engine::Color roadColor(int zone);
engine::Color roadEdgeColor(int zone);

}  // namespace mapart
