#include "art/music.h"

#include "art/synth_voices.h"

#include <array>

namespace art {

using engine::Pcm;
using voice::midiHz;

namespace {

constexpr float kBeat = 0.5f;  // 120 beats a minute
constexpr int kBars = 8;
constexpr int kBeatsPerBar = 4;
// Into the soft knee a little: about −15 dBFS RMS, a few dB under the effects.
constexpr float kMusicDrive = 0.95f;

// One melody note: its start counted in beats from the top of the loop, its MIDI pitch and its
// length in beats. {21.5, 79, 0.5} falls in the sixth bar, 10.75 s in.
struct Note {
  float beat;
  float midi;
  float beats;
};

// I–vi–IV–V, twice: C, Am, F, G.
constexpr std::array<std::array<float, 3>, 4> kChords = {
    {{60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {55, 59, 62}}};
// One MIDI root for each chord, in the same order as kChords, since both are indexed by the same
// number.
constexpr std::array<float, 4> kBassRoots = {48, 45, 41, 43};

// The tune: a first phrase, then an answer that ends on D to lead back to the top.
constexpr std::array<Note, 37> kMelody = {{
    {0, 76, 1},      {1, 79, 1},    {2, 81, 0.5},    {2.5, 79, 0.5}, {3, 76, 1},      {4, 72, 1},
    {5, 76, 1},      {6, 74, 1.5},  {7.5, 72, 0.5},  {8, 72, 0.5},   {8.5, 74, 0.5},  {9, 77, 1},
    {10, 81, 1},     {11, 79, 1},   {12, 79, 1},     {13, 77, 0.5},  {13.5, 76, 0.5}, {14, 74, 2},
    {16, 84, 1},     {17, 81, 0.5}, {17.5, 79, 0.5}, {18, 76, 1},    {19, 79, 1},     {20, 81, 1.5},
    {21.5, 79, 0.5}, {22, 76, 1},   {23, 72, 1},     {24, 77, 1},    {25, 76, 0.5},   {25.5, 74, 0.5},
    {26, 72, 1},     {27, 74, 1},   {28, 74, 1},     {29, 79, 1},    {30, 71, 1},     {31, 74, 0.5},
    {31.5, 76, 0.5},
}};

size_t at(float beat) {
  return engine::sampleCount(beat * kBeat);
}

void addChordsAndBass(Pcm& loop) {
  for (int bar = 0; bar < kBars; ++bar) {
    size_t chord = static_cast<size_t>(bar % 4);
    float start = static_cast<float>(bar * kBeatsPerBar);
    // Pads ring past the bar line; the tail wraps to the start of the loop, which keeps the join smooth.
    for (float note : kChords[chord])
      engine::mixWrapped(loop, voice::pad(midiHz(note), kBeat * 4.6f), at(start), 0.22f);
    // The first two notes are asked for 1.4 beats and the pickup at 3.5 for half a beat, so each
    // ends before the next begins.
    for (float beat : {0.0f, 2.0f, 3.5f})
      engine::mixWrapped(loop, voice::bass(midiHz(kBassRoots[chord]), kBeat * (beat == 3.5f ? 0.5f : 1.4f)),
                         at(start + beat), 0.45f);
  }
}

void addMelody(Pcm& loop) {
  // The extra 0.4 s lets a pluck ring into the next note: a one-beat note lasts 0.9 s.
  for (const Note& note : kMelody)
    engine::mixWrapped(loop, voice::pluck(midiHz(note.midi), kBeat * note.beats + 0.4f, 0.3f), at(note.beat),
                       0.38f);
}

void addDrums(Pcm& loop) {
  int totalBeats = kBars * kBeatsPerBar;
  for (int beat = 0; beat < totalBeats; ++beat) {
    if (beat % 2 == 0) engine::mixWrapped(loop, voice::kick(), at(static_cast<float>(beat)), 0.5f);
    for (float half : {0.0f, 0.5f}) {
      // The hat between beats is louder than the one on the beat, which gives a light swing
      // against the kick on even beats.
      float level = half == 0.0f ? 0.05f : 0.08f;
      engine::mixWrapped(loop, voice::hat(0.05f, static_cast<uint32_t>(beat * 2 + 1)),
                         at(static_cast<float>(beat) + half), level);
    }
  }
}

}  // namespace

Pcm musicLoop() {
  Pcm loop = engine::silence(static_cast<float>(kBars * kBeatsPerBar) * kBeat);
  addChordsAndBass(loop);
  addMelody(loop);
  addDrums(loop);
  engine::normalize(loop, kMusicDrive);
  engine::softLimit(loop, loudness::kKnee, loudness::kCeiling);
  return loop;
}

}  // namespace art
