/*
 * Picks the panel's text and picture for the current level, or skips the panel and starts play
 * when there is none.
 */
#include "game/Tutorial.h"

#include "game/GamePlay.h"
#include "game/mainscript.h"

#include "engine/game_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

// Levels 1 to 8 map to entries 0 to 7, then level 11 gives 8 and level 41 gives 12.
int Tutorial::entryForLevel(int level) {
  if (level >= 1 && level <= 8) return level - 1;
  const int later[] = {11, 15, 17, 26, 41};
  for (int i = 0; i < 5; ++i)
    if (later[i] == level) return 8 + i;
  return -1;
}

void Tutorial::start() {
  int level = mainscript::Instance ? mainscript::Instance->currentLevel : 1;
  int entry = entryForLevel(level);
  size_t e = static_cast<size_t>(entry);
  if (entry < 0 || e >= labels.size() || e >= pictures.size()) {
    // Without this request the game would not leave its waiting state from here.
    if (GamePlay::Instance) GamePlay::Instance->setGameStatus(GameState::Playing);
    gameObject().setActive(false);
    return;
  }
  if (auto* text = gameObject().getComponentInChildren<engine::UIText>(true)) text->text = labels[e];
  for (engine::GameObject* ch : gameObject().children())
    if (auto* image = ch->getComponent<engine::UIImage>()) {
      image->sprite = pictures[e];
      break;
    }
}
