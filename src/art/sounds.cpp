/*
 * Synthesises the game's sound effects in code from plain tones, filtered noise and the shared
 * voices. Each builder mixes its layers into one buffer, shapes them with filters and envelopes,
 * and ends in finished(), which sets the level. makeClip() finds a builder by name in a table,
 * then tries the numbered combo and swish names. The noise and the random draws start from fixed
 * seeds, so the variation inside a clip is part of its design.
 */
#include "art/sounds.h"

#include "art/synth_voices.h"

#include "engine/random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <numbers>

namespace art {

using engine::Pcm;
using engine::Wave;
using voice::midiHz;

namespace {

// Loudness of the effects: each clip's own level, driven half as loud again into the soft knee.
// The music sits about 3 dB under them.
constexpr float kClipPeak = 0.8f;
constexpr float kDrive = 1.5f;
constexpr float kPi = std::numbers::pi_v<float>;

// The order matters: the default level becomes 0.8 × 1.5 = 1.2, above full scale on purpose, and
// the limiter then bends everything over the 0.6 knee back under the 0.89 ceiling. A quieter clip
// passes a lower level, such as 0.6, which reaches the limiter at 0.9.
Pcm finished(Pcm pcm, float peakLevel = kClipPeak) {
  engine::normalize(pcm, peakLevel * kDrive);
  engine::softLimit(pcm, loudness::kKnee, loudness::kCeiling);
  return pcm;
}

// A run of notes, one after another; each rings for `ring` seconds.
Pcm arpeggio(std::initializer_list<float> notes, float step, float ring) {
  // The buffer starts empty and grows as notes are mixed in. Notes overlap when `ring` is longer
  // than `step`: four notes 0.11 s apart ringing 0.6 s end at 0.33 + 0.6 = 0.93 s.
  Pcm out;
  float at = 0.0f;
  for (float note : notes) {
    engine::mixInto(out, voice::chime(midiHz(note), ring), at);
    at += step;
  }
  return out;
}

Pcm click() {
  Pcm out = engine::tone(Wave::Sine, 0.05f, 1500.0f, 900.0f);
  engine::applyDecay(out, 0.001f, 0.012f);
  // The few milliseconds of noise give the falling tone a hard, tactile start.
  engine::mixInto(out, voice::noiseHit(0.02f, 2000.0f, 8000.0f, 0.004f, 3), 0.0f, 0.3f);
  return finished(out, 0.6f);
}

// The loudness swings 28 times a second between 0.2 and 1.0 of the tone, about seven swings in the
// clip. The rate is worked out for 44100 samples a second.
Pcm bug() {
  Pcm out = engine::tone(Wave::Square, 0.25f, 260.0f, 150.0f);
  // A wobble in loudness makes it buzz like wings.
  for (size_t i = 0; i < out.size(); ++i)
    out.samples[i] *= 0.6f + 0.4f * std::sin(static_cast<float>(i) * 2.0f * kPi * 28.0f / 44100.0f);
  engine::lowPass(out, 1400.0f);
  engine::applyAdsr(out, 0.01f, 0.05f, 0.7f, 0.1f);
  return finished(out, 0.7f);
}

Pcm pops() {
  Pcm out = engine::tone(Wave::Sine, 0.1f, 380.0f, 1300.0f);
  engine::applyDecay(out, 0.002f, 0.03f);
  engine::mixInto(out, voice::noiseHit(0.03f, 1500.0f, 6000.0f, 0.006f, 5), 0.0f, 0.25f);
  return finished(out);
}

Pcm hit() {
  Pcm out = engine::tone(Wave::Sine, 0.15f, 190.0f, 60.0f);
  engine::applyDecay(out, 0.002f, 0.05f);
  engine::mixInto(out, voice::noiseHit(0.06f, 100.0f, 1800.0f, 0.015f, 9), 0.0f, 0.5f);
  return finished(out);
}

Pcm spark() {
  Pcm out = voice::noiseHit(0.3f, 3000.0f, 12000.0f, 0.06f, 11);
  // Crackle: keep only scattered grains of the hiss.
  engine::Random random(11);
  // Blocks of 220 samples last about 5 ms. Roughly half of them drop to 15 %, and the inner bound
  // keeps a short last block inside the buffer.
  for (size_t i = 0; i < out.size(); i += 220)
    if (random.value() < 0.5f)
      for (size_t k = i; k < std::min(i + 220, out.size()); ++k) out.samples[k] *= 0.15f;
  // Mixed in after the crackle, so the chime rings on unbroken.
  engine::mixInto(out, voice::chime(2600.0f, 0.3f), 0.0f, 0.5f);
  return finished(out, 0.7f);
}

Pcm blackHole() {
  Pcm out = engine::tone(Wave::Sine, 0.9f, 700.0f, 55.0f);
  for (size_t i = 0; i < out.size(); ++i)
    out.samples[i] *= 0.7f + 0.3f * std::sin(static_cast<float>(i) * 2.0f * kPi * 9.0f / 44100.0f);
  // The second tone joins after the 9 Hz wobble and so stays steady beneath it.
  engine::mixInto(out, engine::tone(Wave::Triangle, 0.9f, 350.0f, 40.0f), 0.0f, 0.3f);
  engine::applyAdsr(out, 0.05f, 0.2f, 0.8f, 0.4f);
  return finished(out);
}

Pcm winSound() {
  // The last run note starts at 0.33 s, so the full chord at 0.5 s lands as an answer to the
  // finished climb.
  Pcm out = arpeggio({72, 76, 79, 84}, 0.11f, 0.6f);
  for (float note : {72.0f, 76.0f, 79.0f, 84.0f})
    engine::mixInto(out, voice::pluck(midiHz(note), 1.0f, 0.35f), 0.5f, 0.5f);
  return finished(out);
}

Pcm aplauds() {
  Pcm out = engine::silence(2.5f);
  engine::Random random(42);
  for (int clap = 0; clap < 260; ++clap) {
    // The latest clap ends at 2.35 + 0.05 = 2.4 s, inside the 2.5 s buffer. The draws share one
    // generator, so an extra draw in this loop would change the claps that follow.
    float at = random.range(0.0f, 2.35f);
    // Denser in the middle, as a crowd joins in and then stops.
    float swell = std::sin(kPi * at / 2.4f);
    Pcm one = voice::noiseHit(0.05f, random.range(900.0f, 2500.0f), 6000.0f, 0.008f,
                              static_cast<uint32_t>(clap + 1));
    // The swell acts on loudness: a clap weighs 0.25 at the very start and 1.0 at 1.2 s.
    engine::mixInto(out, one, at, 0.25f + 0.75f * swell);
  }
  // With no decay and full sustain, the envelope only fades the two ends.
  engine::applyAdsr(out, 0.15f, 0.0f, 1.0f, 0.6f);
  return finished(out, 0.7f);
}

Pcm outOfMoves() {
  Pcm out;
  float at = 0.0f;
  for (float note : {67.0f, 66.0f, 65.0f}) {
    // Each note sags by half a semitone, and at 0.32 s long it overlaps the next, which starts
    // after 0.3 s, so no gap opens between them.
    Pcm one = engine::tone(Wave::Triangle, 0.32f, midiHz(note), midiHz(note - 0.5f));
    engine::lowPass(one, 1500.0f);
    engine::applyAdsr(one, 0.02f, 0.1f, 0.7f, 0.12f);
    engine::mixInto(out, one, at);
    at += 0.3f;
  }
  Pcm last = engine::tone(Wave::Triangle, 0.5f, midiHz(64), midiHz(62));
  engine::lowPass(last, 1200.0f);
  engine::applyAdsr(last, 0.02f, 0.1f, 0.7f, 0.3f);
  engine::mixInto(out, last, at);
  return finished(out, 0.7f);
}

Pcm gameOver() {
  Pcm out;
  float at = 0.0f;
  for (float note : {69.0f, 65.0f, 62.0f, 57.0f}) {
    engine::mixInto(out, voice::pluck(midiHz(note), 0.7f, 0.25f), at);
    at += 0.27f;
  }
  // The low pad enters under the third note and ends at 1.5 s, almost together with the last
  // pluck.
  engine::mixInto(out, voice::pad(midiHz(45), 0.9f), 0.6f, 0.8f);
  return finished(out, 0.75f);
}

Pcm scoringStar() {
  Pcm out = voice::chime(1568.0f, 0.6f);
  // 2349 Hz is a fifth above 1568 Hz, and the short delay makes the pair sparkle.
  engine::mixInto(out, voice::chime(2349.0f, 0.5f), 0.06f, 0.6f);
  return finished(out);
}

Pcm alert() {
  Pcm out;
  // Each beep lasts 0.14 s, which leaves 0.06 s of silence before the second.
  for (float at : {0.0f, 0.2f}) {
    Pcm beep = engine::tone(Wave::Square, 0.14f, 880.0f);
    engine::lowPass(beep, 2500.0f);
    engine::applyAdsr(beep, 0.005f, 0.02f, 0.8f, 0.03f);
    engine::mixInto(out, beep, at);
  }
  return finished(out, 0.6f);
}

Pcm coins() {
  Pcm first = engine::tone(Wave::Square, 0.08f, midiHz(83));
  Pcm second = engine::tone(Wave::Square, 0.3f, midiHz(88));
  // The envelopes go on before the join, so each note has its own attack and the first fades out
  // before the second begins.
  engine::applyAdsr(first, 0.002f, 0.0f, 1.0f, 0.01f);
  engine::applyDecay(second, 0.002f, 0.1f);
  Pcm out = concat(first, second);
  engine::lowPass(out, 5000.0f);
  return finished(out, 0.6f);
}

Pcm goodSound() {
  return finished(arpeggio({76, 83}, 0.12f, 0.5f));
}

Pcm perfectSound() {
  return finished(arpeggio({72, 79, 84}, 0.11f, 0.55f));
}

Pcm wonderfulSound() {
  Pcm out = arpeggio({72, 76, 79, 84, 88}, 0.09f, 0.6f);
  // The hiss arrives with the fifth note, which starts at 0.36 s.
  engine::mixInto(out, voice::noiseHit(0.4f, 5000.0f, 14000.0f, 0.12f, 17), 0.35f, 0.15f);
  return finished(out);
}

Pcm power2() {
  Pcm out = engine::tone(Wave::Saw, 0.6f, 180.0f, 900.0f);
  // The cutoff rises fivefold, as the pitch does, so at both ends it sits at about 3.3 times the
  // pitch.
  engine::lowPass(out, 600.0f, 3000.0f);
  engine::applyAdsr(out, 0.05f, 0.1f, 0.8f, 0.25f);
  return finished(out, 0.65f);
}

Pcm bugDissapier() {
  Pcm out = engine::tone(Wave::Sine, 0.2f, 500.0f, 1800.0f);
  engine::applyDecay(out, 0.005f, 0.07f);
  Pcm poof = voice::noiseHit(0.3f, 300.0f, 3000.0f, 0.08f, 23);
  engine::mixInto(out, poof, 0.1f, 0.6f);
  return finished(out);
}

Pcm boiling() {
  Pcm out = engine::silence(1.5f);
  engine::Random random(7);
  for (int bubble = 0; bubble < 40; ++bubble) {
    float hz = random.range(150.0f, 420.0f);
    Pcm one = engine::tone(Wave::Sine, 0.06f, hz, hz * 2.2f);
    engine::applyDecay(one, 0.003f, 0.02f);
    // The latest bubble ends at 1.46 s, so none runs past the 1.5 s buffer.
    engine::mixInto(out, one, random.range(0.0f, 1.4f), 0.6f);
  }
  // A decay time of 10 s hardly fades within 1.5 s, which leaves an even bed of noise.
  Pcm simmer = voice::noiseHit(1.5f, 80.0f, 600.0f, 10.0f, 31);
  engine::mixInto(out, simmer, 0.0f, 0.15f);
  engine::applyAdsr(out, 0.1f, 0.0f, 1.0f, 0.3f);
  return finished(out, 0.6f);
}

Pcm kreakWheel() {
  Pcm out = engine::tone(Wave::Saw, 0.8f, 95.0f, 140.0f);
  engine::Random random(13);
  // Stick-slip: the creak comes in uneven grains.
  for (size_t i = 0; i < out.size(); i += 600) {
    // One level holds for 600 samples, about 14 ms.
    float level = random.range(0.4f, 1.0f);
    for (size_t k = i; k < std::min(i + 600, out.size()); ++k) out.samples[k] *= level;
  }
  engine::lowPass(out, 2200.0f);
  // This cuts the 95 to 140 Hz fundamental and leaves the harmonics, so the creak sounds thin and
  // wooden.
  engine::highPass(out, 300.0f);
  engine::applyAdsr(out, 0.05f, 0.1f, 0.8f, 0.2f);
  return finished(out, 0.6f);
}

Pcm scoring() {
  Pcm out;
  for (int tick = 0; tick < 6; ++tick) {
    // Each tick is a semitone above the one before, from note 84 to 89.
    Pcm blip = engine::tone(Wave::Triangle, 0.05f, midiHz(84.0f + tick));
    engine::applyDecay(blip, 0.001f, 0.015f);
    engine::mixInto(out, blip, 0.075f * static_cast<float>(tick));
  }
  return finished(out, 0.6f);
}

Pcm boom() {
  Pcm out = voice::noiseHit(1.2f, 30.0f, 900.0f, 0.3f, 37);
  Pcm thump = engine::tone(Wave::Sine, 1.0f, 70.0f, 28.0f);
  engine::applyDecay(thump, 0.003f, 0.25f);
  // A weight above 1 is fine here because finished() sets the final level afterwards.
  engine::mixInto(out, thump, 0.0f, 1.5f);
  return finished(out, 0.85f);
}

Pcm power3() {
  Pcm out;
  float at = 0.0f;
  for (float note : {60.0f, 64.0f, 67.0f, 72.0f, 76.0f, 79.0f}) {
    Pcm step = engine::tone(Wave::Square, 0.12f, midiHz(note));
    engine::lowPass(step, 3000.0f);
    engine::applyDecay(step, 0.003f, 0.06f);
    engine::mixInto(out, step, at);
    at += 0.07f;
  }
  // The sweep lasts 0.8 s and outlives the run, whose last step ends at 0.47 s.
  Pcm sweep = engine::tone(Wave::Sine, 0.8f, 300.0f, 1500.0f);
  engine::applyAdsr(sweep, 0.1f, 0.2f, 0.6f, 0.3f);
  engine::mixInto(out, sweep, 0.0f, 0.4f);
  return finished(out, 0.7f);
}

struct ClipMaker {
  std::string_view name;
  Pcm (*make)();
};

// The names are exact, case-sensitive keys, and clipNames() returns them in this order. The array
// size has to grow with a new entry.
constexpr std::array<ClipMaker, 23> kClips = {{
    {"click", click},
    {"bug", bug},
    {"pops", pops},
    {"hit", hit},
    {"spark", spark},
    {"black_hole", blackHole},
    {"winSound", winSound},
    {"aplauds", aplauds},
    {"OutOfMoves", outOfMoves},
    {"gameOver", gameOver},
    {"scoringStar", scoringStar},
    {"alert", alert},
    {"coins", coins},
    {"GoodSound", goodSound},
    {"PerfectSound", perfectSound},
    {"WonderfulSound", wonderfulSound},
    {"power2", power2},
    {"bugDissapier", bugDissapier},
    {"boiling", boiling},
    {"kreakWheel", kreakWheel},
    {"scoring", scoring},
    {"Boom", boom},
    {"power3", power3},
}};

// A pentatonic climb, so any two combo sounds in a row sound good together.
constexpr std::array<float, kComboClipCount> kComboNotes = {72, 74, 76, 79, 81, 84};

// Accepts the prefix plus exactly one character: "combo3" gives 3, while "combo" and "combo12"
// fail on length. `index` is written before the range test, so it means something only when the
// result is true. One digit allows ten entries at most.
bool indexedName(std::string_view name, std::string_view prefix, int count, int& index) {
  if (name.size() != prefix.size() + 1 || name.substr(0, prefix.size()) != prefix) return false;
  index = name.back() - '0';
  return index >= 0 && index < count;
}

}  // namespace

std::vector<std::string> clipNames() {
  std::vector<std::string> names;
  for (const ClipMaker& clip : kClips) names.emplace_back(clip.name);
  return names;
}

float comboPitchHz(int index) {
  // The clamp keeps the array read in range: -1 reads the first note and 9 the last.
  return midiHz(kComboNotes[std::clamp(index, 0, kComboClipCount - 1)]);
}

Pcm comboClip(int index) {
  float hz = comboPitchHz(index);
  Pcm out = voice::chime(hz, 0.45f);
  // A quick grace note a fifth above gives it a "bling" rather than a plain beep.
  engine::mixInto(out, voice::pluck(hz * 1.5f, 0.3f, 0.08f), 0.05f, 0.35f);
  return finished(out, 0.75f);
}

Pcm swishClip(int index) {
  // After the clamp, 0 and below open and anything higher closes.
  bool opening = std::clamp(index, 0, kSwishClipCount - 1) == 0;
  Pcm out = engine::noise(0.35f, 1.0f, opening ? 101u : 202u);
  if (opening) {
    engine::lowPass(out, 400.0f, 5000.0f);
  } else {
    engine::lowPass(out, 5000.0f, 400.0f);
  }
  engine::highPass(out, 200.0f);
  // Attack and release add up to the whole 0.35 s in both cases: the opening swells late (0.2 +
  // 0.15), the closing peaks early (0.06 + 0.29).
  engine::applyAdsr(out, opening ? 0.2f : 0.06f, 0.0f, 1.0f, opening ? 0.15f : 0.29f);
  return finished(out, 0.6f);
}

// The clip is synthesised anew on every call. The numbered names are not part of clipNames().
Pcm makeClip(std::string_view name) {
  for (const ClipMaker& clip : kClips)
    if (clip.name == name) return clip.make();
  int index = 0;
  if (indexedName(name, "combo", kComboClipCount, index)) return comboClip(index);
  if (indexedName(name, "swish", kSwishClipCount, index)) return swishClip(index);
  std::cerr << "[art] warning: no sound clip named '" << name << "'\n";
  return {};
}

}  // namespace art
