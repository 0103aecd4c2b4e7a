#pragma once
// Shows the background scene of the level's mode on its object's SpriteRenderer once the level
// is read (it starts after the board builder). Only that scene is drawn: a scene is the
// costliest picture of the game.

#include "engine/component.h"
#include "engine/math.h"

#include <array>
#include <string>

class ModeBackdrop : public engine::Component {
 public:
  /// Picture names for Vertical, Animals, Rounded.
  std::array<std::string, 3> scenes{"bg_vertical", "bg_animals", "bg_rounded"};
  /// World size of the scene.
  engine::Vec2 size{8.4f, 14.0f};
  /// A scene is soft and calm: drawn at this share of the screen's pixels and stretched.
  static constexpr float kDetail = 0.6f;

  void start() override;
};
