#pragma once

#include "engine/art/pcm.h"

#include <cstdint>

// How loud the clips and the music come out: driven into a soft knee, so they are loud without a
// sample near full scale (the mixer limits what piles up at the same ceiling).
namespace art::loudness {
inline constexpr float kKnee = 0.6f;
inline constexpr float kCeiling = 0.89f;  // −1 dBFS
}  // namespace art::loudness

// Small instruments shared by the clips and the music.
namespace art::voice {

/// Frequency of a MIDI note number (69 is A4, 440 Hz).
float midiHz(float note);

/// A plucked note: sine with a soft octave overtone, fast attack, exponential decay.
engine::Pcm pluck(float hz, float seconds, float tau);
/// A bell-like chime: a sine plus inharmonic partials that fade faster.
engine::Pcm chime(float hz, float seconds);
/// A soft pad note: two slightly detuned triangles, low-passed, slow attack and release.
engine::Pcm pad(float hz, float seconds);
/// A round bass note.
engine::Pcm bass(float hz, float seconds);
/// A soft kick drum: a sine falling in pitch.
engine::Pcm kick(float seconds = 0.25f);
/// A short, high tick of filtered noise.
engine::Pcm hat(float seconds, uint32_t seed);
/// A short burst of band-limited noise with a fast decay.
engine::Pcm noiseHit(float seconds, float lowHz, float highHz, float tau, uint32_t seed);

}  // namespace art::voice
