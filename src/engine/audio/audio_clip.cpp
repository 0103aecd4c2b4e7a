/*
 * Keeps a clip's samples in one block shared by its copies, so samples made or converted through
 * one copy serve the others. A lazy clip runs its function inside pcm(), which s16() and length()
 * go through.
 */
#include "engine/audio/audio_clip.h"

namespace engine {

AudioClip::AudioClip(std::string name, Pcm pcm) {
  auto data = std::make_shared<Data>();
  data->name = std::move(name);
  data->pcm = std::move(pcm);
  data->seconds = data->pcm.seconds();
  data->ready = true;
  data_ = std::move(data);
}

AudioClip AudioClip::lazy(std::string name, std::function<Pcm()> make) {
  auto data = std::make_shared<Data>();
  data->name = std::move(name);
  data->make = std::move(make);
  AudioClip clip;
  clip.data_ = std::move(data);
  return clip;
}

const std::string& AudioClip::name() const {
  static const std::string none;
  return data_ ? data_->name : none;
}

const Pcm& AudioClip::pcm() const {
  static const Pcm none;
  if (!data_) return none;
  const Data& d = *data_;
  if (!d.ready.load(std::memory_order_acquire))
    std::call_once(d.made, [&d] {
      if (d.make) d.pcm = d.make();
      d.seconds = d.pcm.seconds();
      // Stored last: a thread that reads true here also sees the finished samples and length, and
      // can skip call_once.
      d.ready.store(true, std::memory_order_release);
    });
  return d.pcm;
}

const std::vector<int16_t>& AudioClip::s16() const {
  static const std::vector<int16_t> none;
  if (!data_) return none;
  const Pcm& samples = pcm();
  std::call_once(data_->converted, [&] { data_->s16 = toS16Mono(samples); });
  return data_->s16;
}

void AudioClip::forgetPcm() const {
  // A clip given its samples has no function and keeps them; one not made yet is left alone.
  if (!data_ || !data_->make || !ready()) return;
  s16();  // made first, so nothing is lost
  data_->pcm = Pcm{};
}

}  // namespace engine
