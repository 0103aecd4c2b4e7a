#pragma once
// Draws a sprite at its object's world position, rotation and lossy scale. Hidden when the
// component is disabled, `visible` is false, or the object is inactive.

#include "engine/art/color.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/sprite.h"

#include <optional>
#include <string>

namespace engine {

class SpriteRenderer : public Component {
 public:
  DrawRole drawRole() const override { return DrawRole::Sprite; }
  SpriteRenderer() = default;
  explicit SpriteRenderer(SpritePtr s) : sprite(std::move(s)) {}

  SpritePtr sprite;              ///< may be null: nothing is drawn
  Color color = Color::white();  ///< multiplies the picture
  bool flipX = false;
  bool flipY = false;
  bool visible = true;
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  /// World size before the object's scale; by default the sprite's own worldSize().
  std::optional<Vec2> size;

  /// Size in world units before the object's scale.
  Vec2 drawSize() const;
};

}  // namespace engine
