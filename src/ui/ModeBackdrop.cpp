/*
 * Picks one scene by the level's mode and has it made at the given world size. LevelData::mode
 * must be set before start runs, as it is read only once.
 */
#include "ui/ModeBackdrop.h"

#include "level/LevelData.h"
#include "widgets/pictures.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"

void ModeBackdrop::start() {
  auto mode = static_cast<size_t>(LevelData::mode);
  auto* renderer = gameObject().getComponent<engine::SpriteRenderer>();
  // A negative mode turns into a huge size_t, so this one test rejects both ends.
  if (!renderer || mode >= scenes.size()) return;
  renderer->sprite = widgets::worldPicture(engine(), scenes[mode], size, kDetail);
  renderer->size = size;
}
