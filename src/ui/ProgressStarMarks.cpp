#include "ui/ProgressStarMarks.h"

#include "level/LevelData.h"

#include "engine/game_object.h"
#include "engine/ui/ui_element.h"

#include <algorithm>

void ProgressStarMarks::update() {
  auto* bar = gameObject().getComponent<engine::UIElement>();
  if (!bar || LevelData::star3 <= 0) return;
  const int thresholds[3] = {LevelData::star1, LevelData::star2, LevelData::star3};
  for (size_t i = 0; i < marks.size(); ++i) {
    if (!marks[i]) continue;
    float share =
        std::clamp(static_cast<float>(thresholds[i]) / static_cast<float>(LevelData::star3), 0.0f, 1.0f);
    marks[i]->transform().setLocalPosition({(share - 0.5f) * bar->size.x, 0});
  }
}
