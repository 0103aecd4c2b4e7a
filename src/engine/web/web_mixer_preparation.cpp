#include "engine/sdl/mixer_audio.h"

namespace engine::sdl {

// The page has no threads: one waiting clip is made ready each frame, so no frame waits long.
void MixerAudioDevice::prepareWaiting() {
  if (toPrepare_.empty()) return;
  AudioClip clip = std::move(toPrepare_.front());
  toPrepare_.pop_front();
  clip.s16Stereo();
  clip.forgetPcm();  // this device only ever reads the device-ready samples
}

// A still page does not rest until they are all made, so each is ready before it is first played.
bool MixerAudioDevice::preparingOnTicks() const {
  return !toPrepare_.empty();
}

}  // namespace engine::sdl
