/*
 * Resolves the level number, and drops all outside overrides together so that map results are
 * stored again.
 */
#include "board/PlayedLevel.h"

#include "engine/store/settings_store.h"

int PlayedLevel::number(const engine::SettingsStore* store) {
  if (chosenOutside > 0) return chosenOutside;
  int stored = store ? store->getInt("OpenLevel", 0) : 0;
  return stored > 0 ? stored : 1;
}

void PlayedLevel::chooseOnMap() {
  chosenOutside = 0;
  file.clear();
  storesProgress = true;
}
