#pragma once
// A named sound, shared by copies, played by any number of sources. Its samples are given, or
// made by a function on first use (from any thread: a device may make them in the background
// while the game starts); the device-ready samples are made on first use too.

#include "engine/art/pcm.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  /// No sound: playing it does nothing.
  AudioClip() = default;
  AudioClip(std::string name, Pcm pcm);
  /// A clip whose samples `make` makes when they are first needed (once, thread-safe).
  static AudioClip lazy(std::string name, std::function<Pcm()> make);

  /// No clip, or one made without samples. A lazy clip not made yet counts as a sound.
  bool empty() const { return !data_ || (ready() && data_->seconds <= 0); }
  /// The samples are made (always, for a clip given its samples).
  bool ready() const { return data_ && data_->ready.load(std::memory_order_acquire); }
  const std::string& name() const;
  /// The samples; a lazy clip makes them now (or waits for the thread making them).
  const Pcm& pcm() const;
  /// Length in seconds (0 when empty); a lazy clip makes its samples for it.
  float length() const { return data_ ? (pcm(), data_->seconds) : 0.0f; }
  /// 16-bit mono at kSampleRate (devices play it on every channel), converted on first call and
  /// kept with the clip.
  const std::vector<int16_t>& s16() const;
  /// Same for every copy of one clip; devices key their caches on it (null when empty).
  const void* identity() const { return data_.get(); }
  /// Keeps the clip's samples alive for as long as the holder wants (a device's cache).
  std::shared_ptr<const void> share() const { return data_; }
  /// For a clip made by a function, once its device-ready samples exist: lets the float ones go
  /// (a device that reads only the device-ready ones calls it, from any one thread). pcm() is
  /// empty from then on; length() and empty() stay as they were.
  void forgetPcm() const;

  friend bool operator==(const AudioClip& a, const AudioClip& b) { return a.data_ == b.data_; }

 private:
  struct Data {
    std::string name;
    std::function<Pcm()> make;
    mutable Pcm pcm;
    mutable float seconds = 0;
    mutable std::vector<int16_t> s16;
    mutable std::once_flag made, converted;
    mutable std::atomic<bool> ready{false};
  };
  std::shared_ptr<const Data> data_;
};

}  // namespace engine
