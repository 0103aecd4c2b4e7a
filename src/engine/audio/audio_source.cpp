/*
 * Plays one main clip and a list of overlapping one-shots through the engine's audio device,
 * holding only their voice ids. The device ends voices on its own, so an id kept here may be
 * stale. forgetEnded() drops finished one-shots before the list grows or gets a new volume.
 */
#include "engine/audio/audio_source.h"

#include "engine/engine.h"

#include <algorithm>

namespace engine {

AudioSource::AudioSource(AudioClip clip, float volume, bool loop, bool playOnAwake)
    : clip_(std::move(clip)),
      volume_(std::clamp(volume, 0.0f, 1.0f)),
      loop_(loop),
      playOnAwake_(playOnAwake) {}

AudioDevice& AudioSource::device() const {
  return engine().audio();
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  AudioDevice& d = device();
  if (voice_ != kNoVoice) d.setVoiceVolume(voice_, volume_);
  forgetEnded();
  for (const OneShot& s : oneShots_) d.setVoiceVolume(s.voice, volume_ * s.scale);
}

void AudioSource::play() {
  AudioDevice& d = device();
  if (voice_ != kNoVoice) d.stopVoice(voice_);
  // Cleared first, so an empty clip leaves no old id behind.
  voice_ = kNoVoice;
  if (clip_.empty()) return;
  // One looped voice is all a game needs of music; it goes on the device's music voice.
  voice_ = loop_ ? d.playMusic(clip_, volume_, true) : d.playOneShot(clip_, volume_);
}

void AudioSource::stop() {
  AudioDevice& d = device();
  if (voice_ != kNoVoice) d.stopVoice(voice_);
  voice_ = kNoVoice;
  for (const OneShot& s : oneShots_) d.stopVoice(s.voice);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  return voice_ != kNoVoice && device().isVoicePlaying(voice_);
}

void AudioSource::playOneShot(const AudioClip& clip, float volumeScale) {
  if (clip.empty()) return;
  float scale = std::max(volumeScale, 0.0f);
  forgetEnded();
  VoiceId v = device().playOneShot(clip, std::clamp(volume_ * scale, 0.0f, 1.0f));
  // The scale is kept, not the product, so setVolume() can recompute: scale 0.5 gives 0.5 at
  // volume 1 and 0.2 at volume 0.4.
  if (v != kNoVoice) oneShots_.push_back({v, scale});
}

void AudioSource::forgetEnded() {
  AudioDevice& d = device();
  std::erase_if(oneShots_, [&d](const OneShot& s) { return !d.isVoicePlaying(s.voice); });
}

void AudioSource::start() {
  if (playOnAwake_) play();
}

void AudioSource::onEnable() {
  // The first enable comes before start(), which plays the clip itself; started() keeps it from
  // playing twice.
  if (playOnAwake_ && started()) play();
}

void AudioSource::onDisable() {
  stop();
}

void AudioSource::onDestroy() {
  stop();
}

}  // namespace engine
