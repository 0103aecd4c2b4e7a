#pragma once
// The three star marks along the score bar, placed at the level's star thresholds.

#include "engine/component.h"
#include "engine/ref.h"

#include <array>

namespace engine {
class GameObject;
}

class ProgressStarMarks : public engine::Component {
 public:
  /// Least distance between two marks' centres (canvas units): a star and a little.
  static constexpr float kMarkGap = 28;
  std::array<engine::Ref<engine::GameObject>, 3> marks;
  void update() override;
};
