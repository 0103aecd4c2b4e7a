/*
 * Mixes mono 16-bit clips into a stereo stream in SDL's audio callback and limits the sum. The
 * game side sets up voices_; fill() reads and advances them on the audio thread, so once a device
 * runs, changes to them are made under the device lock that Lock takes. mutex_ guards a separate
 * exchange: the queue of clips to prepare and the result of opening the device. tick() must be
 * called while needsTicks() is true, as it takes over the opened device and starts music whose
 * samples have become ready. Sounds asked for before that wait in voices_.
 */
#include "engine/sdl/mixer_audio.h"

#include "engine/platform/log.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine::sdl {

namespace {
// Voices are mixed at a quarter of their volume: each sum is clipped at full scale, and this
// leaves room for the music and several loud effects at once before it would be.
constexpr float kHeadroom = 0.25f;
constexpr float kReleaseSeconds = 0.15f;
constexpr int kOutputChannels = 2;
// Frames asked for in one callback: with two 16-bit channels, 1024 frames are 4096 bytes.
constexpr Uint16 kBufferFrames = 1024;
// Frames limited at once, in a buffer on the stack of the audio thread.
constexpr size_t kBlockFrames = 256;
}  // namespace

// Keeps its own copy of the device id, so the unlock matches the lock even if device_ changes in
// between. With id 0 no callback runs yet and there is nothing to lock.
MixerAudioDevice::Lock::Lock(const MixerAudioDevice& d) : device_(d.device_.load()) {
  if (device_ != 0) SDL_LockAudioDevice(device_);
}

MixerAudioDevice::Lock::~Lock() {
  if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

// Full volume becomes a quarter of kMaxVolume, rounded to the nearest step. A sample of 20000 then
// adds about 5000 to the mix, and limit() brings it back to about 20000.
int MixerAudioDevice::mixVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * kHeadroom * kMaxVolume + 0.5f);
}

void MixerAudioDevice::fill(void* device, uint8_t* stream, int bytes) {
  auto& self = *static_cast<MixerAudioDevice*>(device);
  auto* samples = reinterpret_cast<int16_t*>(stream);
  const size_t frames = static_cast<size_t>(bytes) / sizeof(int16_t) / kOutputChannels;
  std::fill_n(samples, frames * kOutputChannels, int16_t{0});
  self.mixVoices(samples, frames);
  self.limit(samples, frames);
}

void MixerAudioDevice::mixVoices(int16_t* out, size_t frames) {
  // Voice after voice in channel order, each sum clipped, as SDL mixes one buffer into another.
  for (Voice& v : voices_) {
    if (!v.samples || v.paused) continue;
    // One pass per stretch of the clip, so a short loop can repeat within a buffer: 300 frames
    // looped into 1024 play three times, then 124 frames more, where the next buffer goes on.
    // `loops` counts the repeats left, and -1 repeats without end. The clip must not be empty, or
    // `at` would not advance; cachedFor() turns such clips away.
    for (size_t at = 0; v.samples && at < frames;) {
      const size_t n = std::min(v.frames - v.position, frames - at);
      const int16_t* from = v.samples + v.position;
      int16_t* to = out + at * kOutputChannels;
      for (size_t i = 0; i < n; ++i) {
        const int sample = from[i] * v.volume / kMaxVolume;
        for (int c = 0; c < kOutputChannels; ++c, ++to)
          *to = static_cast<int16_t>(std::clamp(*to + sample, -32768, 32767));
      }
      v.position += n;
      at += n;
      if (v.position < v.frames) continue;
      v.position = 0;
      if (v.loops == 0)
        v.samples = nullptr;
      else if (v.loops > 0)
        --v.loops;
    }
  }
}

void MixerAudioDevice::limit(int16_t* samples, size_t frames) {
  const float makeUp = 1.0f / kHeadroom;
  std::array<float, kBlockFrames * kOutputChannels> block;
  for (size_t done = 0; done < frames;) {
    size_t n = std::min(kBlockFrames, frames - done);
    int16_t* at = samples + done * kOutputChannels;
    size_t count = n * kOutputChannels;
    for (size_t i = 0; i < count; ++i) block[i] = static_cast<float>(at[i]) * makeUp / 32768.0f;
    limiter_.process(block.data(), n, kOutputChannels);
    // Scaled by 32767, not 32768, because +1.0 would otherwise leave the range of int16_t.
    for (size_t i = 0; i < count; ++i)
      at[i] = static_cast<int16_t>(std::lround(std::clamp(block[i], -1.0f, 1.0f) * 32767.0f));
    done += n;
  }
}

MixerAudioDevice::MixerAudioDevice() : limiter_(kCeiling, kReleaseSeconds, kSampleRate) {}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::open() {
  std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
  device->state_ = State::Opening;
  device->finishOpening(device->openDevice());
  if (!device->running()) return nullptr;
  return device;
}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::openAfterFirstFrames() {
  return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice());
}

// Changes no member and hands back the id or the error; finishOpening() applies the result on the
// game's side. SDL opens the device paused, so fill() is not called yet.
MixerAudioDevice::Opened MixerAudioDevice::openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return {0, SDL_GetError()};
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = kOutputChannels;
  want.samples = kBufferFrames;
  want.callback = &MixerAudioDevice::fill;
  want.userdata = this;
  // No change allowed: SDL converts for the hardware, and the clips play as they are.
  SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (id == 0) {
    // The message is taken before the subsystem is shut down, which could replace it.
    Opened failed{0, SDL_GetError()};
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return failed;
  }
  return {id, {}};
}

void MixerAudioDevice::finishOpening(Opened opened) {
  if (opened.device == 0) {
    log::warn("audio", "no sound device ({}); playing silently", opened.error);
    state_ = State::Silent;
    voices_ = {};
    channelVoice_ = {};
    pendingMusic_ = {};
    return;
  }
  // Set before the device is unpaused: from the first callback on, Lock has to find the id and
  // really lock.
  device_ = opened.device;
  state_ = State::Running;
  SDL_PauseAudioDevice(opened.device, 0);
}

MixerAudioDevice::~MixerAudioDevice() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    toPrepare_.clear();
  }
  wake_.notify_all();
  // Only after the join may opening_ be read without mutex_. Closing the device then ends the
  // callbacks before the voices they use are destroyed.
  if (worker_.joinable()) worker_.join();
  // A device the thread opened but the game never started.
  uint32_t device = device_ != 0 ? device_.load() : opening_.device;
  if (device != 0) {
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

// Voices point straight into the cached samples, so an entry must outlive any voice playing it;
// `keep` is held beside the pointer for that. The samples are fetched before forgetPcm() is
// called. Returns null for a clip without samples.
const MixerAudioDevice::Cached* MixerAudioDevice::cachedFor(const AudioClip& clip) {
  auto it = cache_.find(clip.identity());
  if (it != cache_.end()) return &it->second;
  Cached c;
  c.keep = clip.share();
  c.samples = &clip.s16();
  clip.forgetPcm();  // the 16-bit samples are all a played clip needs
  if (c.samples->empty()) return nullptr;
  return &cache_.emplace(clip.identity(), std::move(c)).first->second;
}

VoiceId MixerAudioDevice::playOn(int channel, const AudioClip& clip, float volume, int loops) {
  if (state_ == State::Silent) return kNoVoice;
  // Done before locking: the first play of a clip may have to make its samples, and the audio
  // thread should not wait for that.
  const Cached* cached = cachedFor(clip);
  if (!cached) return kNoVoice;
  Lock lock(*this);
  if (channel < 0) channel = freeChannel();
  if (channel < 0) return kNoVoice;
  voices_[channel] = {
      cached->samples->data(), cached->samples->size(), 0, loops, mixVolume(volume), false, ++generation_};
  // The id holds both the generation and the channel. Were kChannels 16, generation 5 on channel 3
  // would give 83, and 83 / 16 gives 5 again. A later sound on the channel gets another id, so old
  // ids stop matching.
  VoiceId id = generation_ * kChannels + static_cast<VoiceId>(channel);
  channelVoice_[channel] = id;
  return id;
}

int MixerAudioDevice::freeChannel() const {
  for (int ch = kMusicChannel + 1; ch < kChannels; ++ch)
    if (!voices_[ch].samples) return ch;
  return -1;
}

VoiceId MixerAudioDevice::playOneShot(const AudioClip& clip, float volume) {
  if (clip.empty() || state_ == State::Silent) return kNoVoice;
  if (freeChannel() < 0) {
    // Every channel busy: the oldest one-shot gives way to the new one.
    Lock lock(*this);
    auto oldest = std::min_element(voices_.begin() + kMusicChannel + 1, voices_.end(),
                                   [](const Voice& a, const Voice& b) { return a.order < b.order; });
    oldest->samples = nullptr;
  }
  return playOn(-1, clip, volume, 0);
}

VoiceId MixerAudioDevice::playMusic(const AudioClip& clip, float volume, bool loop) {
  stopMusic();
  if (clip.empty() || state_ == State::Silent) return kNoVoice;
  if (clip.ready()) return playOn(kMusicChannel, clip, volume, loop ? -1 : 0);
  // Making minutes of music would hold up the frame: it starts when its samples are ready.
  pendingMusic_ = {clip, volume, loop, ++generation_ * kChannels + kMusicChannel};
  channelVoice_[kMusicChannel] = pendingMusic_.voice;
  {
    std::lock_guard lock(mutex_);
    toPrepare_.push_front(clip);
  }
  wake_.notify_one();
  if (ticks_ >= 2) prepareWaiting();
  return pendingMusic_.voice;
}

void MixerAudioDevice::startPendingMusic() {
  if (pendingMusic_.voice == kNoVoice || !pendingMusic_.clip.ready()) return;
  PendingMusic music = std::exchange(pendingMusic_, {});
  if (channelVoice_[kMusicChannel] != music.voice) return;  // stopped meanwhile
  const Cached* cached = cachedFor(music.clip);
  if (!cached) {
    channelVoice_[kMusicChannel] = kNoVoice;
    return;
  }
  Lock lock(*this);
  voices_[kMusicChannel] = {cached->samples->data(), cached->samples->size(), 0,
                            music.loop ? -1 : 0,     mixVolume(music.volume), false,
                            music.voice / kChannels};
}

void MixerAudioDevice::setMusicVolume(float volume) {
  // Both places are set, since the music may still be waiting for its samples; startPendingMusic()
  // uses the volume kept here.
  pendingMusic_.volume = volume;
  Lock lock(*this);
  voices_[kMusicChannel].volume = mixVolume(volume);
}

void MixerAudioDevice::stopMusic() {
  {
    Lock lock(*this);
    voices_[kMusicChannel].samples = nullptr;
  }
  channelVoice_[kMusicChannel] = kNoVoice;
  pendingMusic_ = {};
}

void MixerAudioDevice::setVoiceVolume(VoiceId voice, float volume) {
  // An old id must not change the newer sound that has taken over its channel.
  if (!isVoicePlaying(voice)) return;
  if (voice == pendingMusic_.voice) pendingMusic_.volume = volume;
  Lock lock(*this);
  voices_[channelOf(voice)].volume = mixVolume(volume);
}

void MixerAudioDevice::stopVoice(VoiceId voice) {
  if (!isVoicePlaying(voice)) return;
  if (voice == pendingMusic_.voice) pendingMusic_ = {};
  {
    Lock lock(*this);
    voices_[channelOf(voice)].samples = nullptr;
  }
  channelVoice_[channelOf(voice)] = kNoVoice;
}

bool MixerAudioDevice::isVoicePlaying(VoiceId voice) const {
  if (voice == kNoVoice) return false;
  int ch = channelOf(voice);
  if (channelVoice_[ch] != voice) return false;
  if (voice == pendingMusic_.voice) return true;
  Lock lock(*this);
  // The audio thread clears `samples` when a clip ends but leaves channelVoice_ alone, so a
  // matching id is not enough.
  return voices_[ch].samples != nullptr;
}

void MixerAudioDevice::tick(float) {
  if (state_ == State::Opening) {
    std::unique_lock lock(mutex_);
    if (opened_) {
      // Taken out under the mutex, which is released before the device is started or the failure
      // logged. From here the destructor finds the device in device_, not in opening_.
      Opened opened = std::exchange(opening_, {});
      lock.unlock();
      finishOpening(std::move(opened));
    }
  }
  startPendingMusic();
  // The first frames are what the player waits for; opening and preparing start after them.
  if (++ticks_ >= 2) {
    if (state_ == State::Waiting) state_ = State::Opening;
    prepareWaiting();
  }
}

bool MixerAudioDevice::needsTicks() const {
  // The ticks open the device, start the music once its samples are ready, and (where clips are
  // made one a tick) make the clips.
  return ticks_ < 2 || state_ == State::Opening || pendingMusic_.voice != kNoVoice || preparingOnTicks();
}

void MixerAudioDevice::prepare(const AudioClip& clip) {
  if (clip.empty() || clip.ready()) return;
  {
    std::lock_guard lock(mutex_);
    toPrepare_.push_back(clip);
  }
  wake_.notify_one();
}

void MixerAudioDevice::setPaused(bool paused) {
  Lock lock(*this);
  // A paused voice is skipped before its position moves, so it resumes where it stopped and still
  // counts as playing. One lock covers the loop, so no buffer is mixed with only some voices
  // paused.
  for (Voice& v : voices_) v.paused = paused;
}

std::unique_ptr<AudioDevice> openAudio() {
  return MixerAudioDevice::openAfterFirstFrames();
}

}  // namespace engine::sdl
