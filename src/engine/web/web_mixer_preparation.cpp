#include "engine/sdl/mixer_audio.h"

namespace engine::sdl {

// The page has no threads: the device opens in one frame, then one waiting clip is made ready
// each frame, so no frame waits long.
void MixerAudioDevice::prepareWaiting() {
  if (state_ == State::Opening) {
    if (!opened_) {
      opening_ = openDevice();
      opened_ = true;
    }
    return;
  }
  if (toPrepare_.empty()) return;
  AudioClip clip = std::move(toPrepare_.front());
  toPrepare_.pop_front();
  clip.s16();
  clip.forgetPcm();  // this device only ever reads the 16-bit samples
}

// A still page does not rest until they are all made, so each is ready before it is first played.
bool MixerAudioDevice::preparingOnTicks() const {
  return !toPrepare_.empty();
}

}  // namespace engine::sdl
