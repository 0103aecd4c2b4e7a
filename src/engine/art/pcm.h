#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kSampleRate = 44100;

/// Mono sound as float samples at kSampleRate, nominally within -1..1.
struct Pcm {
  std::vector<float> samples;

  size_t size() const { return samples.size(); }
  bool empty() const { return samples.empty(); }
  float seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }
};

/// Number of samples in a duration (negative durations give 0).
size_t sampleCount(float seconds);

enum class Wave { Sine, Triangle, Square, Saw };

/// A tone whose frequency glides exponentially from `startHz` to `endHz` over its length
/// (pass the same value for a steady pitch). Starts at phase 0.
Pcm tone(Wave wave, float seconds, float startHz, float endHz, float amplitude = 1.0f);
inline Pcm tone(Wave wave, float seconds, float hz) {
  return tone(wave, seconds, hz, hz);
}

Pcm silence(float seconds);
/// White noise, repeatable for a given seed.
Pcm noise(float seconds, float amplitude = 1.0f, uint32_t seed = 1);

/// Attack, decay to `sustain` (0..1), hold, and a release that ends at exactly 0 on the last
/// sample. Stages longer than the sound are shortened, release first kept.
void applyAdsr(Pcm& pcm, float attack, float decay, float sustain, float release);
/// A short linear attack, then exponential decay with time constant `tau` seconds, faded to 0
/// over the last few milliseconds so the clip never ends on a click.
void applyDecay(Pcm& pcm, float attack, float tau);
/// Multiplies every sample by g.
void applyGain(Pcm& pcm, float g);

/// Adds src into dst starting `offsetSeconds` in, growing dst as needed.
void mixInto(Pcm& dst, const Pcm& src, float offsetSeconds, float gain = 1.0f);
/// Adds src into dst starting at sample `offset`, continuing from dst's start when it runs past
/// dst's end: the way to write a loop whose end joins its start. dst must not be empty.
void mixWrapped(Pcm& dst, const Pcm& src, size_t offset, float gain = 1.0f);
/// a followed by b.
Pcm concat(const Pcm& a, const Pcm& b);

/// One-pole low-pass; the cutoff may sweep from `startHz` to `endHz` over the sound.
void lowPass(Pcm& pcm, float startHz, float endHz);
inline void lowPass(Pcm& pcm, float hz) {
  lowPass(pcm, hz, hz);
}
/// The sound minus its one-pole low-pass.
void highPass(Pcm& pcm, float hz);

/// Largest absolute sample (0 for silence).
float peak(const Pcm& pcm);
/// Scales so the peak is `target`; silence stays silent.
void normalize(Pcm& pcm, float target = 0.9f);
/// Clamps every sample to -1..1.
void clip(Pcm& pcm);
/// Leaves samples up to `knee` as they are and bends louder ones smoothly towards `ceiling`, which
/// none reaches (0 < knee < ceiling): a sound driven louder keeps its loud moments unclipped.
void softLimit(Pcm& pcm, float knee, float ceiling);
/// Mean power in decibels relative to full scale (−inf dB for silence).
float rmsDb(const Pcm& pcm);

/// A complete 16-bit mono RIFF/WAVE file in memory (44-byte header, then the samples, clipped).
std::vector<uint8_t> wavBytes(const Pcm& pcm);
/// Writes wavBytes to a file; false on an I/O error.
bool writeWav(const std::string& path, const Pcm& pcm);
/// 16-bit samples, one a frame (the sound is mono), rounded and clipped.
std::vector<int16_t> toS16Mono(const Pcm& pcm, float volume = 1.0f);

}  // namespace engine
