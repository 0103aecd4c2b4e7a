#include "engine/platform/heap.h"
#include "engine/sdl/mixer_audio.h"

#include <SDL.h>

namespace engine::sdl {

void MixerAudioDevice::prepareWaiting() {
  if (worker_.joinable()) return;
  worker_ = std::thread([this] {
    if (state_ == State::Opening) {
      Opened opened = openDevice();
      std::lock_guard lock(mutex_);
      opening_ = std::move(opened);
      opened_ = true;
    }
    for (bool made = false;;) {
      AudioClip clip;
      {
        std::unique_lock lock(mutex_);
        if (toPrepare_.empty() && made) {
          lock.unlock();
          // Making the music took megabytes of float samples that are gone now: give them back.
          returnFreeMemory();
          made = false;
          lock.lock();
        }
        wake_.wait(lock, [this] { return stopping_ || !toPrepare_.empty(); });
        if (stopping_) break;
        clip = std::move(toPrepare_.front());
        toPrepare_.pop_front();
      }
      made = made || !clip.ready();
      clip.s16();
      clip.forgetPcm();  // this device only ever reads the 16-bit samples
    }
    SDL_TLSCleanup();  // what opening the device left for this thread (its error text)
  });
}

bool MixerAudioDevice::preparingOnTicks() const {
  return false;  // the thread needs none
}

}  // namespace engine::sdl
