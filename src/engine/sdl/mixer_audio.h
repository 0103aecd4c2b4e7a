#pragma once
// Sound through SDL2_mixer: one-shots on 31 mixing channels, music as a chunk
// looping on a reserved channel 0. Clips become chunks on first play and stay
// cached (with their samples) until the device closes. Clips to prepare are made
// ready by one background thread once the first frames are out; music whose clip
// is not ready yet starts as soon as it is, without holding up a frame (in a browser, which has no
// threads here, they are made ready one a frame instead). Every voice is mixed with headroom, and
// a limiter on the mixed sound gives the level back: sounds that pile up are turned down for a
// moment, never clipped.

#include "engine/audio/audio_device.h"
#include "engine/audio/limiter.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine::sdl {

class MixerAudioDevice final : public AudioDevice {
 public:
  static constexpr int kChannels = 32;
  static constexpr int kMusicChannel = 0;
  /// The loudest the mixed sound leaves the device: −1 dBFS.
  static constexpr float kCeiling = 0.89f;

  /// Opens the device at 44100 Hz, 16-bit stereo; nullptr (and one log line) when it cannot.
  static std::unique_ptr<MixerAudioDevice> open();
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  VoiceId playOneShot(const AudioClip& clip, float volume) override;
  VoiceId playMusic(const AudioClip& clip, float volume, bool loop) override;
  void setMusicVolume(float volume) override;
  void stopMusic() override;
  void setVoiceVolume(VoiceId voice, float volume) override;
  void stopVoice(VoiceId voice) override;
  bool isVoicePlaying(VoiceId voice) const override;
  void setPaused(bool paused) override;
  void tick(float seconds) override;
  bool needsTicks() const override;
  void prepare(const AudioClip& clip) override;

 private:
  struct Format {
    int frequency;
    uint16_t format;
    int channels;
  };
  struct Cached {
    std::shared_ptr<const void> keep;  // the clip's samples, alive while the chunk is
    std::vector<uint8_t> bytes;        // a converted copy, when the device format differs
    Mix_Chunk* chunk = nullptr;
  };
  struct PendingMusic {
    AudioClip clip;
    float volume = 1;
    bool loop = true;
    VoiceId voice = kNoVoice;
  };
  explicit MixerAudioDevice(Format format);
  void startPendingMusic();
  /// Makes the clips waiting in toPrepare_ ready, off the frame where the platform has threads
  /// (mixer_preparation.cpp; a browser's build prepares one clip a frame instead).
  void prepareWaiting();
  /// Clips wait for ticks to be made ready (where they are made one a tick).
  bool preparingOnTicks() const;
  Mix_Chunk* chunkFor(const AudioClip& clip);
  VoiceId playOn(int channel, const AudioClip& clip, float volume, int loops);
  static int channelOf(VoiceId voice) { return static_cast<int>(voice % kChannels); }
  /// SDL_mixer's volume for a voice at `volume` (0..1), headroom included.
  int mixVolume(float volume) const;
  /// The mixed sound, on the audio thread: the headroom given back, then limited.
  static void postMix(void* device, uint8_t* stream, int bytes);
  void limit(uint8_t* stream, int bytes);

  Format format_;
  /// 1 when the device's sample format is one `limit` does not read (nothing is limited then).
  float headroom_ = 1;
  Limiter limiter_;
  std::unordered_map<const void*, Cached> cache_;
  std::array<VoiceId, kChannels> channelVoice_{};  // what each channel last started
  uint64_t generation_ = 0;
  PendingMusic pendingMusic_;

  // The background preparation: clips waiting, and the thread that makes them.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<AudioClip> toPrepare_;
  bool stopping_ = false;
  std::thread worker_;
  int ticks_ = 0;
};

/// The mixer device, or silence (NullAudioDevice) with one log line when no device opens.
std::unique_ptr<AudioDevice> openAudio();

}  // namespace engine::sdl
