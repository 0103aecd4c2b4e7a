#pragma once
// Where things stand on the level map (world units): a node per level along a winding road
// from the bottom up, the map's bounds, and scenery kept off the road. Deterministic: the same
// number of levels always gives the same map, and no engine random number is drawn.

#include "scenes/map_art.h"

#include "engine/math.h"
#include "engine/render/rect.h"

#include <vector>

namespace engine {
class Engine;
}

namespace maplayout {

/// Height gained from one node to the next.
inline constexpr float kStep = 1.45f;
/// Levels drawn in one zone's colours.
inline constexpr int kLevelsPerZone = 20;
/// Node picture size (the tap target is a little larger than half of it).
inline constexpr float kNodeSize = 0.92f;

/// Centre of the node of level n (1-based).
engine::Vec2 nodePosition(int level);
/// Where the road ends, one step beyond the last of `levels` nodes: the finish.
engine::Vec2 finishPosition(int levels);
/// Zone (0 … mapart::kZones − 1) of a level, and of a height on the map.
int zoneOfLevel(int level);
int zoneAt(float y);
/// Height where the zone at y ends (the middle between its last node and the next zone's first).
float zoneTop(float y);
/// About the share of the screen's height under the map's top bar, down to its wallet's lower edge
/// (the map camera measures the real one).
inline constexpr float kTopBarShare = 160.0f / 960.0f;
/// The world rectangle the map camera stays inside, for that many levels: room enough above the
/// last node to show it in the middle of the view below the top bar.
engine::Rect mapBounds(int levels);

struct SceneryItem {
  mapart::Scenery kind;
  engine::Vec2 position;
  /// Width in world units.
  float width;
  bool flip;
  int zone;
};
/// Scenery for a map whose road runs through `road` and whose nodes stand at `nodes`.
std::vector<SceneryItem> placeScenery(const std::vector<engine::Vec2>& road,
                                      const std::vector<engine::Vec2>& nodes, engine::Rect bounds);

/// Shipped level files "Levels/1" … without a gap; counted once per engine.
int shippedLevelCount(engine::Engine& engine);

}  // namespace maplayout
