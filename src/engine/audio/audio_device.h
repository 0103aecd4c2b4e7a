#pragma once
// The sound output the engine plays through. A device mixes any number of
// overlapping one-shot voices and one music voice (looped or not). Every play
// returns a voice id so a source can change its volume or stop it later; an id
// whose sound has ended (or was replaced) is simply no longer playing.

#include "engine/audio/audio_clip.h"

#include <cstdint>

namespace engine {

/// A playing sound; 0 is none.
using VoiceId = uint64_t;
inline constexpr VoiceId kNoVoice = 0;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  /// Plays the clip once at `volume` (0..1) over whatever else plays. An empty clip plays nothing.
  virtual VoiceId playOneShot(const AudioClip& clip, float volume) = 0;
  /// Replaces the music with this clip; its voice id stops playing when the music is replaced.
  virtual VoiceId playMusic(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void setMusicVolume(float volume) = 0;
  virtual void stopMusic() = 0;

  /// Changes the volume of a voice still playing (music too); ignored otherwise.
  virtual void setVoiceVolume(VoiceId voice, float volume) = 0;
  virtual void stopVoice(VoiceId voice) = 0;
  virtual bool isVoicePlaying(VoiceId voice) const = 0;

  /// The application went to the background (true) or came back.
  virtual void setPaused(bool paused) = 0;
  /// Called once a frame with the frame's seconds; a device playing in real time ignores it.
  virtual void tick(float /*seconds*/) {}
  /// The device needs its ticks to go on (music waiting for its samples): a loop must not rest.
  virtual bool needsTicks() const { return false; }
  /// The clip will be played: a device that needs its samples ready may make them in the
  /// background once the game is up, so its first play does not hold up a frame.
  virtual void prepare(const AudioClip& /*clip*/) {}
};

}  // namespace engine

#include "engine/audio/null_audio_device.h"  // the engine's default device
