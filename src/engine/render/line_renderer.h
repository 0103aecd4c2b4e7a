#pragma once
// A polyline of constant width. Points are world positions, or relative to the object when
// useWorldSpace is false.

#include "engine/art/color.h"
#include "engine/component.h"
#include "engine/math.h"

#include <string>
#include <vector>

namespace engine {

class LineRenderer : public Component {
 public:
  DrawRole drawRole() const override { return DrawRole::Line; }
  std::vector<Vec2> points;
  /// Width in world units.
  float width = 0.1f;
  Color color = Color::white();
  bool useWorldSpace = true;
  std::string sortingLayer = "Default";
  int sortingOrder = 0;

  /// The points in world space.
  std::vector<Vec2> worldPoints() const;
};

}  // namespace engine
