#pragma once
// A named sound, shared by copies: synthesised once at start, played by any
// number of sources. The device-ready samples are made on first use.

#include "engine/art/pcm.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  /// No sound: playing it does nothing.
  AudioClip() = default;
  AudioClip(std::string name, Pcm pcm);

  bool empty() const { return !data_ || data_->pcm.empty(); }
  const std::string& name() const;
  const Pcm& pcm() const;
  /// Length in seconds (0 when empty).
  float length() const { return data_ ? data_->pcm.seconds() : 0.0f; }
  /// Interleaved 16-bit stereo at kSampleRate, converted on first call and kept with the clip.
  const std::vector<int16_t>& s16Stereo() const;
  /// Same for every copy of one clip; devices key their caches on it (null when empty).
  const void* identity() const { return data_.get(); }
  /// Keeps the clip's samples alive for as long as the holder wants (a device's cache).
  std::shared_ptr<const void> share() const { return data_; }

  friend bool operator==(const AudioClip& a, const AudioClip& b) { return a.data_ == b.data_; }

 private:
  struct Data {
    std::string name;
    Pcm pcm;
    mutable std::vector<int16_t> s16;
    mutable bool converted = false;
  };
  std::shared_ptr<const Data> data_;
};

}  // namespace engine
