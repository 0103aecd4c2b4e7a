/*
 * Chooses a picture by index, from the profile's current target on the map and from the loaded
 * level's mode elsewhere. An index outside the list leaves the present picture in place.
 */
#include "ui/TargetIcon.h"

#include "level/LevelData.h"
#include "profile/InitScript.h"
#include "widgets/ui_lookup.h"

#include "engine/game_object.h"
#include "engine/ui/ui_image.h"

void TargetIcon::refresh() {
  int kind = static_cast<int>(LevelData::mode);
  if (widgets::inScene("map") && InitScript::Instance)
    kind = static_cast<int>(InitScript::Instance->currentTarget);
  auto* image = gameObject().getComponent<engine::UIImage>();
  if (!image || kind < 0 || static_cast<size_t>(kind) >= targets.size()) return;
  image->sprite = targets[static_cast<size_t>(kind)];
}
