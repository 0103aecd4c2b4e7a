#pragma once
// The three star marks along the score bar. Each mark's tick stands exactly at its threshold's
// share of the bar, where the fill will earn the star; the star over it moves aside only as far as
// close thresholds need to keep the stars apart.

#include "engine/component.h"
#include "engine/ref.h"

#include <array>

namespace engine {
class GameObject;
}

class ProgressStarMarks : public engine::Component {
 public:
  /// Least distance between two stars' centres (canvas units): a star and a little.
  static constexpr float kMarkGap = 28;
  /// A star nearer its threshold than this still marks it well enough: its tick stays hidden.
  static constexpr float kTickAfter = 4;
  /// The marks, children of the bar, placed at the thresholds.
  std::array<engine::Ref<engine::GameObject>, 3> marks;
  /// The star of each mark, a child of it, moved aside from the threshold when crowded.
  std::array<engine::Ref<engine::GameObject>, 3> stars;
  /// A tick across the bar at each threshold, a child of the bar drawn over the stars: shown while
  /// its star stands aside, so the threshold can still be seen.
  std::array<engine::Ref<engine::GameObject>, 3> ticks;
  void update() override;

  /// Where the stars go for thresholds at `thresholds` on a bar from -halfWidth to halfWidth: at least `gap`
  /// apart, their centres on the bar, each as near its threshold as the others let it be.
  static std::array<float, 3> spread(std::array<float, 3> thresholds, float halfWidth, float gap);
};
