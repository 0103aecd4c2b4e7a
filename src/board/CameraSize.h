#pragma once
// Picks the map camera's zoom from the screen's shape, once, when the "map" scene starts.

#include "engine/component.h"
#include "engine/math.h"

class CameraSize final : public engine::Component {
 public:
  /// Half the visible height for a screen whose height / width, rounded to two decimals, is r.
  static float sizeForRatio(float r);
  /// The largest that gives (any shape the phones did not come in).
  static constexpr float kLargestSize = 7.2f;
  /// Height / width rounded to two decimals.
  static float ratioOf(engine::Vec2 screenPx);

  /// Sets the zoom as soon as the camera exists, so the map's first framing already uses it.
  void awake() override;
};
