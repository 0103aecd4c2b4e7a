/*
 * Forwards two animation events to sounds held by SoundBase.
 */
#include "ball/SoundParticle.h"

#include "sound/SoundBase.h"

void SoundParticle::Stop() {
  SoundBase::play(&SoundBase::swish, 0);
}

void SoundParticle::Hit() {
  SoundBase::play(&SoundBase::hit);
}
