/*
 * Plays one-shot sounds through the shared SoundBase, doing nothing while none exists.
 */
#include "ball/sound_particle.h"

#include "ui/SoundBase.h"

void SoundParticle::Stop() {
  SoundBase* s = SoundBase::Instance;
  if (s && !s->swish.empty()) s->PlayOneShot(s->swish.front());
}

void SoundParticle::Hit() {
  if (SoundBase* s = SoundBase::Instance) s->PlayOneShot(s->hit);
}
