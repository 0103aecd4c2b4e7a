#pragma once
// The map's path: waypoints in path order (each node's PathPivot is one of them). The character
// walks it in straight lines or, when IsCurved, along a Catmull–Rom curve through the points.
// Only the x and y of the waypoints' world positions count.

#include "engine/art/color.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

#include <array>
#include <vector>

namespace engine {
class GameObject;
}

class Path : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> Waypoints;
  bool IsCurved = false;
  engine::Color GizmosColor = engine::Color::white();
  float GizmosRadius = 10;

  /// [clamp(base − d), base, clamp(base + d), clamp(base + 2d)] with d = ±1 by direction; the
  /// outer points repeat the end waypoint at the path's ends.
  std::array<int, 4> GetSplinePointIndexes(int baseInd, bool isForwardDirection) const;
  /// Every segment's straight length, the closing one from the last waypoint to the first included.
  float GetLength() const;
  /// Straight distance from waypoint startInd to waypoint (startInd + 1) mod n.
  float GetLength(int startInd) const;
  /// 11 points of the curve from waypoint ind to waypoint ind + 1 (t = 0, 0.1 … 1).
  std::vector<engine::Vec2> GetDivededPoints(int ind) const;
  /// The line of segment ind as drawn: the sampled curve when IsCurved, else its two ends.
  std::vector<engine::Vec2> DrawPart(int ind) const;
  /// The whole path as drawn, one polyline.
  std::vector<engine::Vec2> DrawnLine() const;

  int Count() const { return static_cast<int>(Waypoints.size()); }
  /// World x and y of waypoint i; the origin for a destroyed one.
  engine::Vec2 PointAt(int i) const;
  /// Index of the waypoint object, or -1.
  int IndexOf(const engine::GameObject* waypoint) const;
};
