/*
 * Keeps two independent flags, inverted from the stored values: a stored 1, also the default,
 * gives false and hides the marker. Presses change only flag and marker.
 */
#include "ui/SettingMap2.h"

#include "widgets/ui_lookup.h"

#include "engine/game_object.h"

void SettingMap2::start() {
  isopenSound = widgets::storedInt("Sound", 1) == 0;
  isopenMusic = widgets::storedInt("Music", 1) == 0;
  if (soundoff) soundoff->setActive(isopenSound);
  if (musicoff) musicoff->setActive(isopenMusic);
}

void SettingMap2::onclick2_sound() {
  isopenSound = !isopenSound;
  if (soundoff) soundoff->setActive(isopenSound);
}

void SettingMap2::onclick2_music() {
  isopenMusic = !isopenMusic;
  if (musicoff) musicoff->setActive(isopenMusic);
}
