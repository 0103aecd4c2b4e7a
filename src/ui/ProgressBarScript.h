#pragma once
// The score bar of a level: full at the three-star score; follows the score every frame.

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class UISlider;
}

class ProgressBarScript : public engine::Component {
 public:
  /// The last created bar.
  static inline ProgressBarScript* Instance = nullptr;
  engine::Ref<engine::UISlider> slider;
  /// The slider's value when the bar was made: the full bar.
  float maxWidth = 1;

  /// Shows the share `x` of the full bar (never more than full).
  void UpdateDisplay(float x);
  void awake() override;
  void lateUpdate() override;
  void onDestroy() override;
};
