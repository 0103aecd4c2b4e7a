/*
 * Makes, shapes and mixes mono sounds held as float samples, and turns them into 16-bit samples or
 * a WAV file. The generators return new sounds, while envelopes, filters and levels change a sound
 * in place, so the order of calls is audible: a low-pass run after an envelope smears its fade.
 * Sums may pass 1 while mixing, since the 16-bit conversion clamps every sample at the end.
 */
#include "engine/art/pcm.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <numbers>

namespace engine {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

float waveAt(Wave wave, float phase) {
  // phase in 0..1
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Triangle:
      // Starts at the trough: phase 0 gives -1, 0.25 gives 0, 0.5 gives 1 and 0.75 gives 0 again.
      return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    case Wave::Square:
      return phase < 0.5f ? 1.0f : -1.0f;
    case Wave::Saw:
      return 2.0f * phase - 1.0f;
  }
  return 0.0f;
}

int16_t toS16(float v) {
  // Clamped before the cast, because 1.2 would become 39320 and not fit 16 bits. The scale is the
  // same both ways, so -1 gives -32767.
  return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

void putLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  // Shifting puts the low byte first on any machine: 44100 (0xAC44) in four bytes is 44 AC 00 00.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFFu));
}

}  // namespace

size_t sampleCount(float seconds) {
  return seconds > 0.0f ? static_cast<size_t>(std::lround(seconds * kSampleRate)) : 0;
}

Pcm tone(Wave wave, float seconds, float startHz, float endHz, float amplitude) {
  Pcm pcm;
  size_t n = sampleCount(seconds);
  pcm.samples.resize(n);
  // The 1 Hz floor keeps the logarithm below finite for a zero or negative frequency.
  startHz = std::max(startHz, 1.0f);
  endHz = std::max(endHz, 1.0f);
  double phase = 0.0;
  double ratio = std::log(endHz / startHz);
  for (size_t i = 0; i < n; ++i) {
    double t = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0.0;
    // Equal steps of t multiply the pitch equally: a glide from 220 to 880 Hz passes 440 halfway.
    double hz = startHz * std::exp(ratio * t);
    pcm.samples[i] = amplitude * waveAt(wave, static_cast<float>(phase));
    // Phase is summed sample by sample because the frequency changes along the way; dropping its
    // whole part keeps it in the range waveAt expects.
    phase += hz / kSampleRate;
    phase -= std::floor(phase);
  }
  return pcm;
}

Pcm silence(float seconds) {
  Pcm pcm;
  pcm.samples.assign(sampleCount(seconds), 0.0f);
  return pcm;
}

Pcm noise(float seconds, float amplitude, uint32_t seed) {
  Pcm pcm;
  pcm.samples.resize(sampleCount(seconds));
  // Xorshift never leaves a state of 0, so seed 0 is replaced and sounds the same as seed 1.
  uint32_t state = seed ? seed : 1u;
  for (float& s : pcm.samples) {
    // xorshift32: cheap, repeatable, good enough for hiss.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    s = amplitude * (static_cast<float>(state) / 2147483648.0f - 1.0f);
  }
  return pcm;
}

void applyAdsr(Pcm& pcm, float attack, float decay, float sustain, float release) {
  size_t n = pcm.size();
  if (n == 0) return;
  // Release takes its samples first, then attack, then decay gets what is left. In a 4410-sample
  // sound, a release of 2205 and an attack of 3528 leave the attack 2205 and the decay none.
  size_t r = std::min(sampleCount(release), n);
  size_t a = std::min(sampleCount(attack), n - r);
  size_t d = std::min(sampleCount(decay), n - r - a);
  sustain = std::clamp(sustain, 0.0f, 1.0f);
  // A stage of zero samples fails its comparison, so its division by zero is never reached.
  auto held = [&](size_t i) {
    if (i < a) return static_cast<float>(i) / static_cast<float>(a);
    if (i < a + d) return 1.0f - (1.0f - sustain) * static_cast<float>(i - a) / static_cast<float>(d);
    return sustain;
  };
  size_t releaseStart = n - r;
  // The release starts from wherever the earlier stages got to, so a cut-short note stays smooth.
  float releaseFrom = held(releaseStart);
  for (size_t i = 0; i < n; ++i) {
    float level = held(i);
    if (i >= releaseStart) {
      // Dividing by r - 1 brings t to exactly 1 on the last sample; a one-sample release goes
      // straight to 0.
      float t = r > 1 ? static_cast<float>(i - releaseStart) / static_cast<float>(r - 1) : 1.0f;
      level = releaseFrom * (1.0f - t);
    }
    pcm.samples[i] *= level;
  }
}

void applyDecay(Pcm& pcm, float attack, float tau) {
  size_t n = pcm.size();
  if (n == 0) return;
  size_t a = std::min(sampleCount(attack), n);
  size_t fade = std::min(sampleCount(0.006f), n);
  tau = std::max(tau, 1e-4f);
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    // The decay is timed from the end of the attack, and tau seconds later the level is about
    // 0.37.
    float level = i < a ? static_cast<float>(i) / static_cast<float>(a) : std::exp(-(t - attack) / tau);
    size_t left = n - 1 - i;
    if (left < fade) level *= static_cast<float>(left) / static_cast<float>(fade);
    pcm.samples[i] *= level;
  }
}

void applyGain(Pcm& pcm, float g) {
  for (float& s : pcm.samples) s *= g;
}

void mixInto(Pcm& dst, const Pcm& src, float offsetSeconds, float gain) {
  size_t offset = sampleCount(offsetSeconds);
  if (dst.size() < offset + src.size()) dst.samples.resize(offset + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst.samples[offset + i] += gain * src.samples[i];
}

void mixWrapped(Pcm& dst, const Pcm& src, size_t offset, float gain) {
  size_t n = dst.size();
  if (n == 0) return;
  // The index wraps as often as needed: with 100 samples in dst and an offset of 90, source sample
  // 15 is added at 5.
  for (size_t i = 0; i < src.size(); ++i) dst.samples[(offset + i) % n] += gain * src.samples[i];
}

Pcm concat(const Pcm& a, const Pcm& b) {
  Pcm out = a;
  out.samples.insert(out.samples.end(), b.samples.begin(), b.samples.end());
  return out;
}

void lowPass(Pcm& pcm, float startHz, float endHz) {
  size_t n = pcm.size();
  float y = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
    float hz = std::max(startHz + (endHz - startHz) * t, 1.0f);
    // Alpha stays between 0 and 1, so y moves towards the input without overshooting; at 1000 Hz
    // it is about 0.13 per sample.
    float alpha = 1.0f - std::exp(-kTwoPi * hz / kSampleRate);
    y += alpha * (pcm.samples[i] - y);
    pcm.samples[i] = y;
  }
}

void highPass(Pcm& pcm, float hz) {
  // Filtered in a copy, since lowPass overwrites its input and the original is still needed for
  // the subtraction.
  Pcm low = pcm;
  lowPass(low, hz);
  for (size_t i = 0; i < pcm.size(); ++i) pcm.samples[i] -= low.samples[i];
}

float peak(const Pcm& pcm) {
  float p = 0.0f;
  for (float s : pcm.samples) p = std::max(p, std::abs(s));
  return p;
}

void normalize(Pcm& pcm, float target) {
  float p = peak(pcm);
  if (p <= 0.0f) return;
  applyGain(pcm, target / p);
}

void clip(Pcm& pcm) {
  for (float& s : pcm.samples) s = std::clamp(s, -1.0f, 1.0f);
}

void softLimit(Pcm& pcm, float knee, float ceiling) {
  const float room = ceiling - knee;
  for (float& s : pcm.samples) {
    float m = std::abs(s);
    if (m <= knee) continue;
    // With knee 0.8 and ceiling 1, a sample of 1 becomes about 0.95. The curve leaves the knee at
    // slope 1, so there is no corner.
    s = std::copysign(knee + room * std::tanh((m - knee) / room), s);
  }
}

float rmsDb(const Pcm& pcm) {
  double energy = 0;
  for (float s : pcm.samples) energy += static_cast<double>(s) * s;
  // Also catches an empty sound, before the division by its size.
  if (energy <= 0) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(10 * std::log10(energy / static_cast<double>(pcm.size())));
}

// Byte by byte: g++ 12 warns falsely on inserting initializer lists at -O2.
static void putTag(std::vector<uint8_t>& out, const char* tag) {
  for (const char* c = tag; *c; ++c) out.push_back(static_cast<uint8_t>(*c));
}

std::vector<uint8_t> wavBytes(const Pcm& pcm) {
  const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes.
  putLe(out, 36 + dataBytes, 4);
  putTag(out, "WAVEfmt ");
  putLe(out, 16, 4);               // fmt chunk size
  putLe(out, 1, 2);                // PCM
  putLe(out, 1, 2);                // mono
  putLe(out, kSampleRate, 4);      // sample rate
  putLe(out, kSampleRate * 2, 4);  // bytes per second
  putLe(out, 2, 2);                // block align
  putLe(out, 16, 2);               // bits per sample
  putTag(out, "data");
  putLe(out, dataBytes, 4);
  for (float s : pcm.samples) putLe(out, static_cast<uint16_t>(toS16(s)), 2);
  return out;
}

bool writeWav(const std::string& path, const Pcm& pcm) {
  std::ofstream file(path, std::ios::binary);
  if (!file) return false;
  std::vector<uint8_t> bytes = wavBytes(pcm);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

std::vector<int16_t> toS16Mono(const Pcm& pcm, float volume) {
  std::vector<int16_t> out;
  out.reserve(pcm.size());
  // Volume is applied before the clamp, so a loud setting flattens peaks instead of wrapping them.
  for (float s : pcm.samples) out.push_back(toS16(s * volume));
  return out;
}

}  // namespace engine
