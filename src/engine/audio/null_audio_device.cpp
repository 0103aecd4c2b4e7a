/*
 * Keeps a list of pretend voices that tick() runs down, and a log of plays that later volume
 * changes do not touch. Both play calls go through start(), which hands out the id that later
 * calls use to find or erase the voice. A voice counts as playing while it is in the list, so the
 * id of an ended one is simply not found.
 */
#include "engine/audio/null_audio_device.h"

#include <algorithm>

namespace engine {

VoiceId NullAudioDevice::start(float volume, float seconds, bool endless) {
  // Ids count up and are not reused, so an old id does not reach a newer voice.
  VoiceId id = next_++;
  voices_.push_back({id, std::clamp(volume, 0.0f, 1.0f), seconds, endless});
  return id;
}

VoiceId NullAudioDevice::playOneShot(const AudioClip& clip, float volume) {
  if (clip.empty()) return kNoVoice;
  VoiceId id = start(volume, clip.length(), false);
  plays_.push_back({clip.name(), std::clamp(volume, 0.0f, 1.0f), false, false, id});
  return id;
}

VoiceId NullAudioDevice::playMusic(const AudioClip& clip, float volume, bool loop) {
  // Comes before the empty check, so an empty clip also ends the current music.
  stopMusic();
  if (clip.empty()) return kNoVoice;
  // Looped music lasts until stopped: its samples need not be made to know how long.
  music_ = start(volume, loop ? 0.0f : clip.length(), loop);
  plays_.push_back({clip.name(), std::clamp(volume, 0.0f, 1.0f), true, loop, music_});
  return music_;
}

void NullAudioDevice::setMusicVolume(float volume) {
  setVoiceVolume(music_, volume);
}

void NullAudioDevice::stopMusic() {
  stopVoice(music_);
  music_ = kNoVoice;
}

void NullAudioDevice::setVoiceVolume(VoiceId voice, float volume) {
  if (Voice* v = findVoice(voice)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

void NullAudioDevice::stopVoice(VoiceId voice) {
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool NullAudioDevice::isVoicePlaying(VoiceId voice) const {
  return findVoice(voice) != nullptr;
}

float NullAudioDevice::voiceVolume(VoiceId voice) const {
  const Voice* v = findVoice(voice);
  return v ? v->volume : -1.0f;
}

void NullAudioDevice::tick(float seconds) {
  if (paused_) return;
  // Ticks of 0.2 take a 0.5 s voice to 0.3, 0.1 and -0.1: the third ends it.
  for (Voice& v : voices_) v.remaining -= seconds;
  // A voice ends once its whole length has been heard.
  std::erase_if(voices_, [](const Voice& v) { return !v.endless && v.remaining <= 0; });
}

NullAudioDevice::Voice* NullAudioDevice::findVoice(VoiceId id) {
  if (id == kNoVoice) return nullptr;
  auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
  return it == voices_.end() ? nullptr : &*it;
}

const NullAudioDevice::Voice* NullAudioDevice::findVoice(VoiceId id) const {
  return const_cast<NullAudioDevice*>(this)->findVoice(id);
}

}  // namespace engine
