/*
 * Derives the map's finish from the star counts on each run, so the only thing stored is which map
 * size has had its popup. The start step sets the finish first and then decides on the popup, so
 * the finish is right even when the popup stays away.
 */
#include "ui/MapEnding.h"

#include "map/LevelsMap.h"
#include "map/MapLevel.h"
#include "ui/notice_texts.h"
#include "widgets/ui_lookup.h"

#include "engine/ui/ui_text.h"

#include <algorithm>

bool MapEnding::everyLevelDone() {
  LevelsMap* map = LevelsMap::Instance();
  if (!map) return false;
  const std::vector<MapLevel*> levels = map->GetMapLevels();
  // The empty check matters: all_of is true for an empty list, so a map without levels would count
  // as finished.
  return !levels.empty() &&
         std::all_of(levels.begin(), levels.end(), [](const MapLevel* l) { return l->StarsCount > 0; });
}

void MapEnding::refresh() {
  const bool done = everyLevelDone();
  if (Waiting) Waiting->setActive(!done);
  if (Done) Done->setActive(done);
  if (Banner) Banner->setActive(done);
}

void MapEnding::start() {
  refresh();
  LevelsMap* map = LevelsMap::Instance();
  if (!map || !everyLevelDone()) return;
  const int levels = static_cast<int>(map->GetMapLevels().size());
  // With 20 stored and 25 levels now won, 20 >= 25 fails and the popup shows again.
  if (widgets::storedInt(kSeenKey) >= levels) return;
  widgets::storeInt(kSeenKey, levels);
  if (engine::GameObject* popup = widgets::canvasChild("Ending"))
    if (engine::GameObject* text = widgets::descendant(*popup, "Text"))
      if (auto* label = text->getComponent<engine::UIText>()) label->text = notice::everyLevelDone(levels);
  widgets::showCanvasChild("Ending", true);
}
