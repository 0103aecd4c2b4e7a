#include "scenes/map_layout.h"

#include "board/CameraSize.h"

#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace maplayout {

namespace {

constexpr float kFirstY = -4.6f;
constexpr float kHalfWidth = 4;
constexpr float kRowStep = 0.7f;

// A small, fast hash: the same scenery every run, and the engine's random numbers untouched.
uint64_t mix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

float unit(uint64_t seed) {
  // The top 24 bits divided by 2^24 fit a float exactly, so the result is at least 0 and always
  // below 1.
  return static_cast<float>(mix(seed) >> 40) / static_cast<float>(1u << 24);
}

struct Weighted {
  mapart::Scenery kind;
  int weight;
  float width;
};

// What grows in each zone, and how often.
std::vector<Weighted> zoneFlora(int zone) {
  using S = mapart::Scenery;
  switch (zone) {
    case 1:
      return {{S::Pine, 5, 1.15f}, {S::Bush, 2, 0.85f}, {S::Rock, 1, 0.7f}, {S::Flower, 1, 0.38f}};
    case 2:
      return {{S::Tree, 5, 1.25f}, {S::Bush, 2, 0.85f}, {S::Rock, 1, 0.7f}, {S::Flower, 1, 0.38f}};
    case 3:
      return {{S::Pine, 5, 1.15f}, {S::Rock, 2, 0.75f}, {S::Bush, 1, 0.8f}};
    case 4:
      return {{S::Rock, 3, 0.8f}, {S::Bush, 2, 0.8f}, {S::Tree, 1, 1.1f}, {S::Flower, 2, 0.38f}};
    default:
      return {{S::Tree, 3, 1.25f}, {S::Bush, 2, 0.85f}, {S::Flower, 4, 0.38f}, {S::Rock, 1, 0.7f}};
  }
}

// Points bucketed by height, so a distance asks only the few buckets near the point.
class PointGrid {
 public:
  PointGrid(float minY, float cell) : minY_(minY), cell_(cell) {}
  void add(engine::Vec2 p) {
    size_t i = index(p.y);
    if (i >= rows_.size()) rows_.resize(i + 1);
    rows_[i].push_back(p);
  }
  /// Distance to the nearest point within `reach` (or `reach` when none is that near).
  float nearest(engine::Vec2 p, float reach) const {
    float best = reach;
    size_t lo = index(p.y - reach), hi = index(p.y + reach);
    for (size_t i = lo; i <= hi && i < rows_.size(); ++i)
      for (engine::Vec2 q : rows_[i]) best = std::min(best, (p - q).length());
    return best;
  }

 private:
  // Heights below minY_ go to bucket 0, since a negative float must not be converted to size_t.
  size_t index(float y) const { return static_cast<size_t>(std::max(0.0f, (y - minY_) / cell_)); }
  float minY_, cell_;
  std::vector<std::vector<engine::Vec2>> rows_;
};

struct LevelCount {
  int count = -1;
};

}  // namespace

engine::Vec2 nodePosition(int level) {
  // Level 1 has i = 0, where the last term cancels the second wave's offset, so the first node
  // stands at x = 0.
  float i = static_cast<float>(level - 1);
  // Two waves make the road wind without repeating itself too plainly.
  float x = 2.1f * std::sin(0.78f * i) + 0.45f * std::sin(0.21f * i + 0.6f) - 0.45f * std::sin(0.6f);
  return {std::clamp(x, -2.6f, 2.6f), kFirstY + kStep * i};
}

engine::Vec2 finishPosition(int levels) {
  return nodePosition(std::max(levels, 1) + 1);
}

int zoneOfLevel(int level) {
  // Levels 1 to 20 give zone 0, 21 gives zone 1, and 101 starts again at zone 0. Anything below 1
  // counts as level 1.
  return (std::max(level, 1) - 1) / kLevelsPerZone % mapart::kZones;
}

int zoneAt(float y) {
  // Rounds to the nearest node, so zones change halfway between two nodes.
  int level = static_cast<int>(std::floor((y - kFirstY) / kStep + 0.5f)) + 1;
  return zoneOfLevel(level);
}

float zoneTop(float y) {
  int level = static_cast<int>(std::floor((y - kFirstY) / kStep + 0.5f)) + 1;
  // For level 7 this is (6 / 20 + 1) * 20 = 20, the last level of its zone.
  int lastOfZone = ((std::max(level, 1) - 1) / kLevelsPerZone + 1) * kLevelsPerZone;
  return nodePosition(lastOfZone).y + kStep / 2;
}

engine::Rect mapBounds(int levels) {
  // The view may pass the top by the bar's share; half the rest of it lies above the node then.
  float top = nodePosition(std::max(levels, 1)).y + CameraSize::kLargestSize * (1 - kTopBarShare);
  return {{-kHalfWidth, kFirstY - 2.6f}, {kHalfWidth, top}};
}

std::vector<SceneryItem> placeScenery(const std::vector<engine::Vec2>& road,
                                      const std::vector<engine::Vec2>& nodes, engine::Rect bounds) {
  constexpr float kReach = 3;
  PointGrid roadGrid(bounds.min.y - kReach, 1), nodeGrid(bounds.min.y - kReach, 1);
  for (engine::Vec2 p : road) roadGrid.add(p);
  for (engine::Vec2 p : nodes) nodeGrid.add(p);
  std::vector<SceneryItem> items;
  int rows = static_cast<int>((bounds.height() + 2) / kRowStep);
  for (int row = 0; row < rows; ++row) {
    float y = bounds.min.y - 1 + row * kRowStep;
    int zone = zoneAt(y);
    std::vector<Weighted> flora = zoneFlora(zone);
    int total = 0;
    for (const Weighted& w : flora) total += w.weight;
    for (int k = 0; k < 4; ++k) {
      // Each spot has its own seed, and seed * 3 + 0, 1 and 2 feed separate draws for x, y and
      // kind.
      uint64_t seed = static_cast<uint64_t>(row) * 16 + k;
      engine::Vec2 p{-4.3f + 8.6f * unit(seed * 3), y + (unit(seed * 3 + 1) - 0.5f) * kRowStep};
      // A weighted draw: in zone 1 the weights add up to 9, so 0.7 gives 6; taking off 5 for the
      // pine leaves 1, and 2 for the bush goes below zero, so a bush it is.
      int pick = static_cast<int>(unit(seed * 3 + 2) * total);
      const Weighted* w = &flora.back();
      for (const Weighted& f : flora)
        if ((pick -= f.weight) < 0) {
          w = &f;
          break;
        }
      // Now and then a pond where the road leaves room for one.
      Weighted pond{mapart::Scenery::Pond, 0, 1.7f};
      if (row % 9 == 4 && k == 0) w = &pond;
      // A tree 1.25 wide needs 1.075 to the road and 1.575 to a node.
      float room = w->width * 0.5f + 0.45f;
      if (roadGrid.nearest(p, kReach) < room || nodeGrid.nearest(p, kReach) < room + 0.5f) continue;
      // Rows rise, so only the items of the last few rows can be near.
      bool crowded = false;
      for (size_t i = items.size(); i-- > 0 && items[i].position.y > p.y - kReach;)
        if ((items[i].position - p).length() < (items[i].width + w->width) * 0.42f) crowded = true;
      if (crowded) continue;
      items.push_back({w->kind, p, w->width, unit(seed * 7) < 0.5f, zone});
    }
  }
  return items;
}

int shippedLevelCount(engine::Engine& engine) {
  LevelCount& cached = engine.service<LevelCount>();
  // -1 means not counted yet, so a count of 0 is cached as well.
  if (cached.count < 0) {
    int n = 0;
    while (engine.resources().loadFile("Levels/" + std::to_string(n + 1) + ".txt")) ++n;
    cached.count = n;
  }
  return cached.count;
}

}  // namespace maplayout
