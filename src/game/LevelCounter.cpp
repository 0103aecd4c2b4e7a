/*
 * Publishes the live component and keeps a parentless counter object across scene loads.
 */
#include "game/LevelCounter.h"

#include "engine/game_object.h"

void LevelCounter::awake() {
  THIS = this;
  if (!gameObject().parent()) gameObject().dontDestroyOnLoad();
}

void LevelCounter::onDestroy() {
  if (THIS == this) THIS = nullptr;
}
