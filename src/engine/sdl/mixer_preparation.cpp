#include "engine/sdl/mixer_audio.h"

namespace engine::sdl {

void MixerAudioDevice::prepareWaiting() {
  if (worker_.joinable()) return;
  worker_ = std::thread([this] {
    for (;;) {
      AudioClip clip;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !toPrepare_.empty(); });
        if (stopping_) return;
        clip = std::move(toPrepare_.front());
        toPrepare_.pop_front();
      }
      clip.s16Stereo();
      clip.forgetPcm();  // this device only ever reads the device-ready samples
    }
  });
}

bool MixerAudioDevice::preparingOnTicks() const {
  return false;  // the thread needs none
}

}  // namespace engine::sdl
