#pragma once
// Silence that remembers: what was played, at which volume. The device of
// headless runs and the test double of everything that makes a sound. A voice
// lasts its clip's length in ticked seconds (looped music until stopped).

#include "engine/audio/audio_device.h"

#include <string>
#include <vector>

namespace engine {

class NullAudioDevice final : public AudioDevice {
 public:
  struct Play {
    std::string clip;
    float volume = 0;
    bool music = false;
    bool loop = false;
    VoiceId voice = kNoVoice;
  };

  VoiceId playOneShot(const AudioClip& clip, float volume) override;
  VoiceId playMusic(const AudioClip& clip, float volume, bool loop) override;
  void setMusicVolume(float volume) override;
  void stopMusic() override;
  void setVoiceVolume(VoiceId voice, float volume) override;
  void stopVoice(VoiceId voice) override;
  bool isVoicePlaying(VoiceId voice) const override;
  void setPaused(bool paused) override { paused_ = paused; }
  void tick(float seconds) override;

  /// Every play since the start (or the last clear), in order.
  const std::vector<Play>& plays() const { return plays_; }
  void clearPlays() { plays_.clear(); }
  /// Current volume of a playing voice; -1 when it is not playing.
  float voiceVolume(VoiceId voice) const;
  VoiceId musicVoice() const { return music_; }
  float musicVolume() const { return voiceVolume(music_); }
  bool paused() const { return paused_; }
  /// Voices playing now, music included.
  int playingCount() const { return static_cast<int>(voices_.size()); }

 private:
  struct Voice {
    VoiceId id;
    float volume;
    float remaining;  // seconds still to hear
    bool endless;     // looped music: until stopped
  };
  VoiceId start(float volume, float seconds, bool endless);
  Voice* findVoice(VoiceId id);
  const Voice* findVoice(VoiceId id) const;

  std::vector<Play> plays_;
  std::vector<Voice> voices_;
  VoiceId next_ = 1;
  VoiceId music_ = kNoVoice;
  bool paused_ = false;
};

}  // namespace engine
