#include "ui/SettingMap2.h"

#include "engine/game_object.h"

void SettingMap2::onclick2_sound() {
  isopen = !isopen;
  if (soundoff) soundoff->setActive(isopen);
}

void SettingMap2::onclick2_music() {
  isopen = !isopen;
  if (musicoff) musicoff->setActive(isopen);
}
