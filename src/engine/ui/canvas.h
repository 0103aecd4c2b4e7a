#pragma once
// Root of a tree of UI elements. Screen-space canvases lay out on a reference canvas 960 units
// high: one canvas unit is screenHeight / 960 pixels, and the canvas rectangle is the whole
// screen in those units (540 × 960 on a 9:16 screen; wider screens get more width, centred,
// so content anchored at the centre stays centred). The canvas object's own position is
// ignored in screen space.
//
// A world-space canvas instead places its rectangle (`worldSize`, canvas units) centred on its
// object's world position, one canvas unit being `unitsToWorld` world units times its object's
// lossy scale; it is drawn over the world and under screen-space canvases.

#include "engine/component.h"
#include "engine/render/rect.h"

#include <vector>

namespace engine {

class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 540;
  static constexpr float kReferenceHeight = 960;

  /// Higher draws later (on top) and is hit first.
  int sortOrder = 0;
  bool worldSpace = false;
  Vec2 worldSize{100, 100};
  float unitsToWorld = 0.01f;

  void awake() override;
  void onDestroy() override;

  /// The engine's canvases that ever woke, in the order of their objects (as Engine::objects()),
  /// kept as canvases come and go so a frame need not look for them.
  static const std::vector<Canvas*>& all(Engine& engine);

  /// Screen pixels per canvas unit for a screen-space canvas.
  static float scaleFor(Vec2 screenPx) { return screenPx.y > 0 ? screenPx.y / kReferenceHeight : 1; }
  /// The canvas rectangle in screen pixels.
  Rect screenRect() const;
  /// Screen pixels per canvas unit.
  float pixelScale() const;
};

}  // namespace engine
