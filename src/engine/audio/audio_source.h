#pragma once
// A sound source on an object. Its volume (0..1) applies to everything it
// plays, also to sounds already playing when it changes. `play()` plays the
// source's own clip (a looped one as the device's music); `playOneShot` adds a
// clip that overlaps whatever the source already plays. Disabling or destroying
// the source stops its sounds; with `playOnAwake` the clip plays at the
// source's start and again whenever it is enabled after that.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/component.h"

#include <vector>

namespace engine {

class AudioSource final : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(AudioClip clip, float volume = 1.0f, bool loop = false, bool playOnAwake = false);

  float volume() const { return volume_; }
  /// Clamped to 0..1; playing sounds follow.
  void setVolume(float volume);
  const AudioClip& clip() const { return clip_; }
  /// Takes effect at the next play().
  void setClip(AudioClip clip) { clip_ = std::move(clip); }
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }

  /// (Re)starts the source's clip from its beginning.
  void play();
  /// Stops the clip and every one-shot of this source.
  void stop();
  /// True while the source's own clip plays (one-shots do not count).
  bool isPlaying() const;
  /// Plays `clip` once at volume × volumeScale, overlapping the other sounds.
  void playOneShot(const AudioClip& clip, float volumeScale = 1.0f);

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  struct OneShot {
    VoiceId voice;
    float scale;
  };
  AudioDevice& device() const;
  void forgetEnded();

  AudioClip clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool playOnAwake_ = false;
  VoiceId voice_ = kNoVoice;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
