#include "engine/audio/audio_clip.h"

namespace engine {

AudioClip::AudioClip(std::string name, Pcm pcm)
    : data_(std::make_shared<const Data>(Data{std::move(name), std::move(pcm), {}, false})) {}

const std::string& AudioClip::name() const {
  static const std::string none;
  return data_ ? data_->name : none;
}

const Pcm& AudioClip::pcm() const {
  static const Pcm none;
  return data_ ? data_->pcm : none;
}

const std::vector<int16_t>& AudioClip::s16Stereo() const {
  static const std::vector<int16_t> none;
  if (!data_) return none;
  if (!data_->converted) {
    data_->s16 = toS16Stereo(data_->pcm);
    data_->converted = true;
  }
  return data_->s16;
}

}  // namespace engine
