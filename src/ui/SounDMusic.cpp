/*
 * Turns the stored "Muted" value into a volume and a picture through apply, whose argument is
 * nonzero for loud.
 */
#include "ui/SounDMusic.h"

#include "sound/SoundBase.h"
#include "widgets/ui_lookup.h"

#include "engine/audio/audio_source.h"
#include "engine/game_object.h"

void SounDMusic::apply(int muted) {
  // With "Sound" at 0, a nonzero argument still gives volume 0, but the pictures follow the
  // argument alone.
  bool loud = muted != 0;
  // Loud again means what the sound switch says: a mute lifted never overrides "Sound" = 0.
  if (SoundBase::Instance)
    if (engine::AudioSource* s = SoundBase::Instance->source())
      s->setVolume(loud && widgets::storedInt("Sound", 1) != 0 ? 1.0f : 0.0f);
  if (audioOnIcon) audioOnIcon->setActive(!loud);
  if (audioOffIcon) audioOffIcon->setActive(loud);
}

void SounDMusic::start() {
  apply(widgets::storedInt("Muted") == 0 ? 1 : 0);
}

void SounDMusic::ToggleSound() {
  int was = widgets::storedInt("Muted");
  // The old value serves as the argument: a stored 1 makes it loud, and 0 is stored next.
  apply(was);
  widgets::storeInt("Muted", was != 0 ? 0 : 1);
}

void SounDMusic::ToggleMusic() {
  int now = widgets::storedInt("Muted") == 0 ? 1 : 0;
  widgets::storeInt("Muted", now);
  apply(now);
}
