#include "engine/sdl/mixer_audio.h"

#include "engine/platform/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine::sdl {

namespace {
constexpr int kOneShotGroup = 1;
// Voices are mixed at a quarter of their volume: SDL_mixer clips each sum at full scale, and this
// leaves room for the music and several loud effects at once before it would.
constexpr float kHeadroom = 0.25f;
constexpr float kReleaseSeconds = 0.15f;
// Frames limited at once, in a buffer on the stack of the audio thread.
constexpr size_t kBlockFrames = 256;
}  // namespace

int MixerAudioDevice::mixVolume(float volume) const {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * headroom_ * MIX_MAX_VOLUME + 0.5f);
}

void MixerAudioDevice::postMix(void* device, uint8_t* stream, int bytes) {
  static_cast<MixerAudioDevice*>(device)->limit(stream, bytes);
}

void MixerAudioDevice::limit(uint8_t* stream, int bytes) {
  const int channels = std::max(format_.channels, 1);
  const float makeUp = 1.0f / headroom_;
  if (format_.format == AUDIO_F32SYS) {
    auto* samples = reinterpret_cast<float*>(stream);
    size_t count = static_cast<size_t>(bytes) / sizeof(float);
    for (size_t i = 0; i < count; ++i) samples[i] *= makeUp;
    limiter_.process(samples, count / static_cast<size_t>(channels), channels);
    return;
  }
  auto* samples = reinterpret_cast<int16_t*>(stream);
  size_t frames = static_cast<size_t>(bytes) / sizeof(int16_t) / static_cast<size_t>(channels);
  std::array<float, kBlockFrames * 8> block;
  const size_t perBlock = block.size() / static_cast<size_t>(channels);
  for (size_t done = 0; done < frames;) {
    size_t n = std::min(perBlock, frames - done);
    int16_t* at = samples + done * static_cast<size_t>(channels);
    size_t count = n * static_cast<size_t>(channels);
    for (size_t i = 0; i < count; ++i) block[i] = static_cast<float>(at[i]) * makeUp / 32768.0f;
    limiter_.process(block.data(), n, channels);
    for (size_t i = 0; i < count; ++i)
      at[i] = static_cast<int16_t>(std::lround(std::clamp(block[i], -1.0f, 1.0f) * 32767.0f));
    done += n;
  }
}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::warn("audio", "no sound device ({}); playing silently", SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    log::warn("audio", "no sound device ({}); playing silently", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Format f{};
  Mix_QuerySpec(&f.frequency, &f.format, &f.channels);
  return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(f));
}

MixerAudioDevice::MixerAudioDevice(Format format)
    : format_(format), limiter_(kCeiling, kReleaseSeconds, format.frequency) {
  // The limiter reads 16-bit or float samples; with any other device format voices play as they are.
  if ((format_.format == AUDIO_S16SYS || format_.format == AUDIO_F32SYS) && format_.channels <= 8) {
    headroom_ = kHeadroom;
    Mix_SetPostMix(&MixerAudioDevice::postMix, this);
  }
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(1);  // channel 0 is the music's
  Mix_GroupChannels(1, kChannels - 1, kOneShotGroup);
}

MixerAudioDevice::~MixerAudioDevice() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    toPrepare_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  for (auto& [key, c] : cache_) Mix_FreeChunk(c.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::chunkFor(const AudioClip& clip) {
  auto it = cache_.find(clip.identity());
  if (it != cache_.end()) return it->second.chunk;
  const std::vector<int16_t>& s16 = clip.s16Stereo();
  Cached c;
  c.keep = clip.share();
  const auto* data = reinterpret_cast<const uint8_t*>(s16.data());
  size_t size = s16.size() * sizeof(int16_t);
  // The device may have opened in another rate or layout; Mix_QuickLoad_RAW converts nothing.
  if (format_.frequency != kSampleRate || format_.format != AUDIO_S16SYS || format_.channels != 2) {
    c.bytes.assign(data, data + size);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 2, kSampleRate, format_.format, format_.channels,
                          format_.frequency) < 0) {
      log::warn("audio", "cannot convert clip '{}' to the device format: {}", clip.name(), SDL_GetError());
      return nullptr;
    }
    cvt.len = static_cast<int>(c.bytes.size());
    c.bytes.resize(c.bytes.size() * cvt.len_mult);
    cvt.buf = c.bytes.data();
    SDL_ConvertAudio(&cvt);
    c.bytes.resize(cvt.len_cvt);
    data = c.bytes.data();
    size = c.bytes.size();
  }
  // In the device format already, the clip's own samples are played (kept alive by `keep`).
  c.chunk = Mix_QuickLoad_RAW(const_cast<uint8_t*>(data), static_cast<Uint32>(size));
  if (!c.chunk) {
    log::warn("audio", "cannot load clip '{}': {}", clip.name(), Mix_GetError());
    return nullptr;
  }
  clip.forgetPcm();  // the device's samples are all a played clip needs
  return cache_.emplace(clip.identity(), std::move(c)).first->second.chunk;
}

VoiceId MixerAudioDevice::playOn(int channel, const AudioClip& clip, float volume, int loops) {
  Mix_Chunk* chunk = chunkFor(clip);
  if (!chunk) return kNoVoice;
  int played = Mix_PlayChannel(channel, chunk, loops);
  if (played < 0) return kNoVoice;
  Mix_Volume(played, mixVolume(volume));
  VoiceId id = ++generation_ * kChannels + static_cast<VoiceId>(played);
  channelVoice_[played] = id;
  return id;
}

VoiceId MixerAudioDevice::playOneShot(const AudioClip& clip, float volume) {
  if (clip.empty()) return kNoVoice;
  // Every channel busy: the oldest one-shot gives way to the new one.
  if (Mix_GroupAvailable(kOneShotGroup) < 0) Mix_HaltChannel(Mix_GroupOldest(kOneShotGroup));
  return playOn(-1, clip, volume, 0);
}

VoiceId MixerAudioDevice::playMusic(const AudioClip& clip, float volume, bool loop) {
  stopMusic();
  if (clip.empty()) return kNoVoice;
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
  Mix_Chunk* chunk = chunkFor(music.clip);
  if (!chunk || Mix_PlayChannel(kMusicChannel, chunk, music.loop ? -1 : 0) < 0) {
    channelVoice_[kMusicChannel] = kNoVoice;
    return;
  }
  Mix_Volume(kMusicChannel, mixVolume(music.volume));
}

void MixerAudioDevice::setMusicVolume(float volume) {
  pendingMusic_.volume = volume;
  Mix_Volume(kMusicChannel, mixVolume(volume));
}

void MixerAudioDevice::stopMusic() {
  Mix_HaltChannel(kMusicChannel);
  channelVoice_[kMusicChannel] = kNoVoice;
  pendingMusic_ = {};
}

void MixerAudioDevice::setVoiceVolume(VoiceId voice, float volume) {
  if (!isVoicePlaying(voice)) return;
  if (voice == pendingMusic_.voice) pendingMusic_.volume = volume;
  Mix_Volume(channelOf(voice), mixVolume(volume));
}

void MixerAudioDevice::stopVoice(VoiceId voice) {
  if (!isVoicePlaying(voice)) return;
  if (voice == pendingMusic_.voice) pendingMusic_ = {};
  Mix_HaltChannel(channelOf(voice));
  channelVoice_[channelOf(voice)] = kNoVoice;
}

bool MixerAudioDevice::isVoicePlaying(VoiceId voice) const {
  if (voice == kNoVoice) return false;
  int ch = channelOf(voice);
  return channelVoice_[ch] == voice && (Mix_Playing(ch) != 0 || voice == pendingMusic_.voice);
}

void MixerAudioDevice::tick(float) {
  startPendingMusic();
  // The first frames are what the player waits for; preparing starts after them.
  if (++ticks_ >= 2) prepareWaiting();
}

bool MixerAudioDevice::needsTicks() const {
  // The first ticks hand the clips to the preparing thread; music starts on a tick once ready.
  return ticks_ < 2 || pendingMusic_.voice != kNoVoice || preparingOnTicks();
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
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

std::unique_ptr<AudioDevice> openAudio() {
  if (auto device = MixerAudioDevice::open()) return device;
  return std::make_unique<NullAudioDevice>();
}

}  // namespace engine::sdl
