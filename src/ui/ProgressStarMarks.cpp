#include "ui/ProgressStarMarks.h"

#include "level/LevelData.h"

#include "engine/game_object.h"
#include "engine/ui/ui_element.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

std::array<float, 3> ProgressStarMarks::spread(std::array<float, 3> thresholds, float halfWidth, float gap) {
  std::array<size_t, 3> order{};
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return thresholds[a] < thresholds[b]; });
  // Least squares under "each at least a gap after the last": take the gaps out, pool neighbours
  // that are out of order into their mean, put the gaps back.
  struct Block {
    float sum;
    int count;
    float mean() const { return sum / static_cast<float>(count); }
  };
  std::vector<Block> blocks;
  for (size_t k = 0; k < order.size(); ++k) {
    blocks.push_back({thresholds[order[k]] - gap * static_cast<float>(k), 1});
    while (blocks.size() > 1 && blocks[blocks.size() - 2].mean() > blocks.back().mean()) {
      blocks[blocks.size() - 2].sum += blocks.back().sum;
      blocks[blocks.size() - 2].count += blocks.back().count;
      blocks.pop_back();
    }
  }
  std::array<float, 3> sorted{};
  size_t k = 0;
  for (const Block& b : blocks)
    for (int n = 0; n < b.count; ++n, ++k) sorted[k] = b.mean() + gap * static_cast<float>(k);
  // Then inside the bar: the top star no further than its end, the lowest no further than its start.
  sorted[2] = std::min(sorted[2], halfWidth);
  for (size_t i = 2; i-- > 0;) sorted[i] = std::min(sorted[i], sorted[i + 1] - gap);
  sorted[0] = std::max(sorted[0], -halfWidth);
  for (size_t i = 1; i < 3; ++i) sorted[i] = std::max(sorted[i], sorted[i - 1] + gap);
  std::array<float, 3> placed{};
  for (size_t i = 0; i < 3; ++i) placed[order[i]] = sorted[i];
  return placed;
}

void ProgressStarMarks::update() {
  auto* bar = gameObject().getComponent<engine::UIElement>();
  if (!bar || LevelData::star3 <= 0) return;
  const int thresholds[3] = {LevelData::star1, LevelData::star2, LevelData::star3};
  const float half = bar->size.x / 2;
  std::array<float, 3> where{};  // each threshold on the bar
  for (size_t i = 0; i < where.size(); ++i) {
    float share =
        std::clamp(static_cast<float>(thresholds[i]) / static_cast<float>(LevelData::star3), 0.0f, 1.0f);
    where[i] = (share - 0.5f) * bar->size.x;
  }
  const std::array<float, 3> starX = spread(where, half, kMarkGap);
  for (size_t i = 0; i < marks.size(); ++i) {
    if (marks[i]) marks[i]->transform().setLocalPosition({where[i], 0});
    const float aside = starX[i] - where[i];
    if (stars[i]) stars[i]->transform().setLocalPosition({aside, 0});
    if (ticks[i]) {
      ticks[i]->transform().setLocalPosition({where[i], 0});
      ticks[i]->setActive(std::abs(aside) > kTickAfter);
    }
  }
}
