#pragma once
// Sound through SDL's audio device, mixed here: one-shots on 31 voices, music on voice 0, each
// played from its clip's 16-bit mono samples onto both sides (the clips are mono), kept alive by
// the device until it closes. The device always runs at 44100 Hz, 16-bit stereo (SDL converts
// for hardware that runs otherwise), so the clips' own samples are played, never a copy.
//
// A sound system can take a tenth of a second to answer, so the game's device opens after the
// first frames are out, on the background thread that then makes the clips to prepare ready;
// voices started before wait for it, and music whose clip is not ready starts as soon as it is,
// without holding up a frame (in a browser, which has no threads here, the device opens and the
// clips are made ready one a frame instead). Every voice is mixed with headroom, and a limiter on
// the mixed sound gives the level back: sounds that pile up are turned down for a moment, never
// clipped.

#include "engine/audio/audio_device.h"
#include "engine/audio/limiter.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine::sdl {

class MixerAudioDevice final : public AudioDevice {
 public:
  static constexpr int kChannels = 32;
  static constexpr int kMusicChannel = 0;
  /// The loudest the mixed sound leaves the device: −1 dBFS.
  static constexpr float kCeiling = 0.89f;
  /// A voice's volume at full scale (SDL's mixing scale).
  static constexpr int kMaxVolume = 128;

  /// Opens the device now; nullptr (and one log line) when it cannot.
  static std::unique_ptr<MixerAudioDevice> open();
  /// A device that opens once the first frames are out. When it cannot, it says so in one line,
  /// its voices end and it plays silently from then on.
  static std::unique_ptr<MixerAudioDevice> openAfterFirstFrames();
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

  /// The device is open and playing (false while it waits to open, and when it could not).
  bool running() const { return state_ == State::Running; }
  /// Adds every voice for `frames` frames of interleaved stereo into `out` (which the audio
  /// callback has cleared), moving the voices on, as the device does: exactly what plays.
  void mixVoices(int16_t* out, size_t frames);

 private:
  enum class State { Waiting, Opening, Running, Silent };
  /// What a channel plays; the audio thread moves it on under the device's lock.
  struct Voice {
    const int16_t* samples = nullptr;  // null: not playing
    size_t frames = 0, position = 0;
    int loops = 0;  // times to play again after this one; -1 for ever
    int volume = kMaxVolume;
    bool paused = false;
    uint64_t order = 0;  // when it started, for the oldest one-shot
  };
  struct Cached {
    std::shared_ptr<const void> keep;  // the clip's samples, alive while a voice may play them
    const std::vector<int16_t>* samples = nullptr;
  };
  struct PendingMusic {
    AudioClip clip;
    float volume = 1;
    bool loop = true;
    VoiceId voice = kNoVoice;
  };
  /// The result of opening SDL's device (on whichever thread opens it).
  struct Opened {
    uint32_t device = 0;
    std::string error;
  };
  /// Holds the audio thread off the voices while it lives (nothing to hold before the device runs).
  class Lock {
   public:
    explicit Lock(const MixerAudioDevice& d);
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    uint32_t device_;
  };

  MixerAudioDevice();
  /// Opens SDL's device, paused (any thread).
  Opened openDevice();
  /// On the main thread: starts the opened device, or ends every voice when it did not open.
  void finishOpening(Opened opened);
  void startPendingMusic();
  /// Opens the device, if it waits to, and makes the clips waiting in toPrepare_ ready, off the
  /// frame where the platform has threads (mixer_preparation.cpp; a browser's build does one
  /// step a frame instead).
  void prepareWaiting();
  /// Clips wait for ticks to be made ready (where they are made one a tick).
  bool preparingOnTicks() const;
  const Cached* cachedFor(const AudioClip& clip);
  VoiceId playOn(int channel, const AudioClip& clip, float volume, int loops);
  /// A free one-shot channel, or -1.
  int freeChannel() const;
  static int channelOf(VoiceId voice) { return static_cast<int>(voice % kChannels); }
  /// The mixing volume for a voice at `volume` (0..1), headroom included.
  static int mixVolume(float volume);
  /// The audio callback: the voices mixed, the headroom given back, then limited.
  static void fill(void* device, uint8_t* stream, int bytes);
  void limit(int16_t* samples, size_t frames);

  std::atomic<State> state_{State::Waiting};
  std::atomic<uint32_t> device_{0};
  Limiter limiter_;
  std::array<Voice, kChannels> voices_{};
  std::unordered_map<const void*, Cached> cache_;
  std::array<VoiceId, kChannels> channelVoice_{};  // what each channel last started
  uint64_t generation_ = 0;
  PendingMusic pendingMusic_;

  // The background work: opening the device, then the clips waiting, and the thread doing it.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<AudioClip> toPrepare_;
  bool stopping_ = false;
  bool opened_ = false;  // the opening finished (under mutex_), with opening_ its result
  Opened opening_;
  std::thread worker_;
  int ticks_ = 0;
};

/// The game's sound device: the mixer, opening after the first frames.
std::unique_ptr<AudioDevice> openAudio();

}  // namespace engine::sdl
