/*
 * Builds short sounds in memory by layering sine, triangle or noise sources, then filtering them
 * and shaping their loudness. Each instrument fills a buffer of its own and returns it, with no
 * state kept between calls. The order of steps decides the sound: layers mixed in before an
 * envelope fade together, while layers shaped before mixing keep their own fade.
 */
#include "art/synth_voices.h"

#include <cmath>

namespace art::voice {

using engine::Pcm;
using engine::Wave;

float midiHz(float note) {
  // Twelve notes double the frequency: note 81 gives 440 * 2^(12/12) = 880 Hz, note 57 gives 220
  // Hz.
  return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

Pcm pluck(float hz, float seconds, float tau) {
  Pcm out = engine::tone(Wave::Sine, seconds, hz);
  engine::mixInto(out, engine::tone(Wave::Sine, seconds, hz * 2.0f), 0.0f, 0.25f);
  engine::mixInto(out, engine::tone(Wave::Triangle, seconds, hz), 0.0f, 0.15f);
  engine::applyDecay(out, 0.004f, tau);
  return out;
}

Pcm chime(float hz, float seconds) {
  Pcm out = engine::tone(Wave::Sine, seconds, hz);
  engine::applyDecay(out, 0.003f, seconds * 0.35f);
  // Each partial is shaped before it is mixed, so it can die sooner than the fundamental: for a
  // one-second chime the decay constants are 0.12 and 0.2 against 0.35.
  Pcm partial = engine::tone(Wave::Sine, seconds, hz * 2.76f);
  engine::applyDecay(partial, 0.002f, seconds * 0.12f);
  engine::mixInto(out, partial, 0.0f, 0.3f);
  Pcm octave = engine::tone(Wave::Sine, seconds, hz * 2.0f);
  engine::applyDecay(octave, 0.002f, seconds * 0.2f);
  engine::mixInto(out, octave, 0.0f, 0.2f);
  return out;
}

Pcm pad(float hz, float seconds) {
  // The two layers sit 0.3% either side of hz; at 440 Hz they are about 2.6 Hz apart, which is
  // heard as a slow beat.
  Pcm out = engine::tone(Wave::Triangle, seconds, hz * 0.997f);
  engine::mixInto(out, engine::tone(Wave::Triangle, seconds, hz * 1.003f), 0.0f, 1.0f);
  engine::lowPass(out, 1800.0f);
  engine::applyAdsr(out, 0.25f, 0.3f, 0.75f, 0.5f);
  // Two layers at full level can add up to twice the peak of one, so the sum is halved.
  engine::applyGain(out, 0.5f);
  return out;
}

Pcm bass(float hz, float seconds) {
  Pcm out = engine::tone(Wave::Sine, seconds, hz);
  engine::mixInto(out, engine::tone(Wave::Triangle, seconds, hz * 2.0f), 0.0f, 0.2f);
  engine::applyAdsr(out, 0.01f, 0.15f, 0.6f, 0.12f);
  return out;
}

Pcm kick(float seconds) {
  Pcm out = engine::tone(Wave::Sine, seconds, 120.0f, 45.0f);
  engine::applyDecay(out, 0.002f, seconds * 0.35f);
  return out;
}

Pcm hat(float seconds, uint32_t seed) {
  Pcm out = engine::noise(seconds, 1.0f, seed);
  engine::highPass(out, 6000.0f);
  engine::applyDecay(out, 0.001f, seconds * 0.25f);
  return out;
}

Pcm noiseHit(float seconds, float lowHz, float highHz, float tau, uint32_t seed) {
  Pcm out = engine::noise(seconds, 1.0f, seed);
  // The low-pass takes the upper limit and the high-pass the lower one; lowHz must stay below
  // highHz for a band to remain between them.
  engine::lowPass(out, highHz);
  engine::highPass(out, lowHz);
  engine::applyDecay(out, 0.002f, tau);
  return out;
}

}  // namespace art::voice
