/*
 * Flips one flag and makes both switches match it.
 */
#include "ui/SettingMap.h"

#include "engine/game_object.h"

void SettingMap::oncliclik() {
  isOpen = !isOpen;
  if (sound) sound->setActive(isOpen);
  if (music) music->setActive(isOpen);
}
