#pragma once
// Orthographic camera looking down the z axis, centred on its object's world position.
// Screen coordinates are pixels with the origin at the bottom left (as Input reports them);
// the screen size is Engine::screenSize().

#include "engine/art/color.h"
#include "engine/component.h"
#include "engine/render/rect.h"

namespace engine {

class Camera : public Component {
 public:
  /// Half the visible height in world units.
  float orthographicSize = 7;
  Color background = Color::fromHex(0x1a2a4a);

  /// The active camera tagged "MainCamera", else the first active one; nullptr if none.
  /// Looks only at the scene's cameras (kept in a list as they wake), not at every component.
  static Camera* main(Engine& engine);

  /// Screen pixels per world unit (screen height / (2 × orthographicSize)).
  float pixelsPerUnit() const;
  Vec2 screenToWorld(Vec2 screenPx) const;
  Vec2 worldToScreen(Vec2 world) const;
  /// The world rectangle the screen shows.
  Rect visibleRect() const;

  void awake() override;
  void onDestroy() override;
};

}  // namespace engine
