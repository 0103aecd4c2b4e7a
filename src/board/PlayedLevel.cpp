/*
 * Resolves the played level from static overrides and the settings store; choosing on the map
 * resets all three overrides together, so none outlives that choice.
 */
#include "board/PlayedLevel.h"

#include "engine/engine.h"
#include "engine/store/settings_store.h"

int PlayedLevel::number() {
  if (chosenOutside > 0) return chosenOutside;
  int stored = chosenOnMap();
  return stored > 0 ? stored : 1;
}

int PlayedLevel::chosenOnMap() {
  const engine::SettingsStore* store = engine::Engine::hasCurrent() ? engine::current().store() : nullptr;
  return store ? store->getInt("OpenLevel", 0) : 0;
}

void PlayedLevel::chooseOnMap() {
  chosenOutside = 0;
  file.clear();
  storesProgress = true;
}
