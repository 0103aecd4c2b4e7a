#include "ui/ProgressStarMarks.h"

#include "level/LevelData.h"

#include "engine/game_object.h"
#include "engine/ui/ui_element.h"

#include <algorithm>

void ProgressStarMarks::update() {
  auto* bar = gameObject().getComponent<engine::UIElement>();
  if (!bar || LevelData::star3 <= 0) return;
  const int thresholds[3] = {LevelData::star1, LevelData::star2, LevelData::star3};
  // From the top star down, each mark keeps a star's width from the next: close thresholds
  // would otherwise pile the stars on each other.
  float room = bar->size.x / 2;
  for (size_t i = marks.size(); i-- > 0;) {
    float share =
        std::clamp(static_cast<float>(thresholds[i]) / static_cast<float>(LevelData::star3), 0.0f, 1.0f);
    float x = std::min((share - 0.5f) * bar->size.x, room);
    room = x - kMarkGap;
    if (marks[i]) marks[i]->transform().setLocalPosition({x, 0});
  }
}
