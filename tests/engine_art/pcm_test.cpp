/*
 * Checks the making, shaping, mixing and filtering of sound samples at 44100 a second, and their
 * output as 16-bit values and WAV bytes. Sounds are made in code and measured by their properties,
 * with no stored recordings to compare against. Sign changes give the pitch, the peak gives the
 * level, and a square wave's constant size lays its envelope bare. The output tests then read
 * single bytes and samples to check header fields, clipping and rounding.
 */
#include "engine/art/pcm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>

namespace engine {
namespace {

// Compares each sample with the one before it, from from + 1 up to but not including to, and stops
// at the end of the sound. Zero counts as positive, so a wave passing -1, 0, 1 is counted once.
int zeroCrossings(const Pcm& pcm, size_t from, size_t to) {
  int count = 0;
  for (size_t i = from + 1; i < to && i < pcm.size(); ++i)
    if ((pcm.samples[i - 1] < 0.0f) != (pcm.samples[i] < 0.0f)) ++count;
  return count;
}

// Puts the lowest byte first. The top byte is widened to unsigned before its shift, because as an
// int a value from 128 up would reach the sign bit. The caller must make sure that four bytes are
// there.
uint32_t readLe32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

TEST(Tone, LengthAndPitchForEveryWave) {
  for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw}) {
    Pcm pcm = tone(wave, 1.0f, 441.0f);
    ASSERT_EQ(pcm.size(), 44100u);
    // Two sign changes per period.
    EXPECT_NEAR(zeroCrossings(pcm, 0, pcm.size()), 882, 3) << static_cast<int>(wave);
    EXPECT_LE(peak(pcm), 1.0f);
  }
}

TEST(Tone, GlideRaisesPitchTowardsTheEnd) {
  Pcm pcm = tone(Wave::Sine, 1.0f, 200.0f, 800.0f);
  // 4410 samples are a tenth of a second. A glide by equal ratios averages about 215 Hz over the
  // first tenth and 747 Hz over the last, which makes 43 and 149 sign changes. A straight-line
  // glide would give about 154 at the end and fail.
  int early = zeroCrossings(pcm, 0, 4410);
  int late = zeroCrossings(pcm, pcm.size() - 4410, pcm.size());
  EXPECT_NEAR(early, 43, 3);
  EXPECT_NEAR(late, 149, 3);
}

TEST(Envelope, AdsrShapeAndSilentEnd) {
  Pcm pcm = tone(Wave::Square, 1.0f, 100.0f);  // ±1, so |sample| is the envelope
  applyAdsr(pcm, 0.1f, 0.1f, 0.5f, 0.2f);
  EXPECT_NEAR(std::abs(pcm.samples[2205]), 0.5f, 0.02f);   // half-way up the attack
  // Sample 22050 is at 0.5 s: the decay ended at 0.2 s and the release begins at 0.8 s.
  EXPECT_NEAR(std::abs(pcm.samples[22050]), 0.5f, 0.01f);  // sustain
  EXPECT_EQ(pcm.samples.back(), 0.0f);
  EXPECT_EQ(pcm.samples.front(), 0.0f);
}

TEST(Envelope, StagesLongerThanTheSoundStillEndAtZero) {
  Pcm pcm = tone(Wave::Square, 0.05f, 100.0f);
  applyAdsr(pcm, 1.0f, 1.0f, 0.8f, 1.0f);
  EXPECT_EQ(pcm.samples.back(), 0.0f);
  EXPECT_LE(peak(pcm), 1.0f);
}

TEST(Envelope, DecayFallsAndEndsAtZero) {
  Pcm pcm = tone(Wave::Square, 0.5f, 100.0f);
  applyDecay(pcm, 0.005f, 0.1f);
  EXPECT_GT(std::abs(pcm.samples[441]), std::abs(pcm.samples[8820]));
  // The attack takes 0.005 s, and 0.1 s later the level has fallen to 1/e, about 0.37.
  EXPECT_NEAR(std::abs(pcm.samples[sampleCount(0.105f)]), std::exp(-1.0f), 0.02f);
  EXPECT_EQ(pcm.samples.back(), 0.0f);
}

TEST(Mix, AddsAtOffsetAndGrows) {
  Pcm dst = silence(0.01f);
  Pcm one;
  one.samples.assign(10, 0.25f);
  // The offset of 0.01 s is sample 441, just past the end of dst, so the sound grows by all ten
  // samples and the first becomes 0.25 * 2.
  mixInto(dst, one, 0.01f, 2.0f);
  EXPECT_EQ(dst.size(), 441u + 10u);
  EXPECT_EQ(dst.samples[440], 0.0f);
  EXPECT_FLOAT_EQ(dst.samples[441], 0.5f);
}

TEST(Mix, WrappedTailLandsAtTheStart) {
  Pcm loop = silence(0.0001f);  // 4 samples
  ASSERT_EQ(loop.size(), 4u);
  Pcm src;
  src.samples = {1.0f, 2.0f, 3.0f};
  // From position 2 the values 1 and 2 fill the last two places and 3 goes round to index 0; the
  // loop keeps its length.
  mixWrapped(loop, src, 2);
  EXPECT_EQ(loop.samples, (std::vector<float>{3.0f, 0.0f, 1.0f, 2.0f}));
}

TEST(Filters, LowPassKeepsLowsAndCutsHighs) {
  Pcm low = tone(Wave::Sine, 0.2f, 100.0f);
  Pcm high = tone(Wave::Sine, 0.2f, 10000.0f);
  lowPass(low, 500.0f);
  lowPass(high, 500.0f);
  EXPECT_GT(peak(low), 0.9f);
  EXPECT_LT(peak(high), 0.1f);
  Pcm hum = tone(Wave::Sine, 0.2f, 50.0f);
  highPass(hum, 2000.0f);
  EXPECT_LT(peak(hum), 0.1f);
}

TEST(Levels, NormalizeAndClipStayInRange) {
  Pcm pcm = noise(0.1f, 3.0f, 7);
  Pcm clipped = pcm;
  clip(clipped);
  EXPECT_LE(peak(clipped), 1.0f);
  normalize(pcm, 0.8f);
  EXPECT_NEAR(peak(pcm), 0.8f, 1e-5);
  // Silence has a peak of zero, and scaling by its inverse would turn the samples into
  // not-a-number.
  Pcm quiet = silence(0.1f);
  normalize(quiet);
  EXPECT_EQ(peak(quiet), 0.0f);
  EXPECT_EQ(concat(pcm, quiet).size(), pcm.size() + quiet.size());
}

TEST(Wav, HeaderSizesMatchTheData) {
  Pcm pcm = tone(Wave::Sine, 0.01f, 440.0f);
  pcm.samples.push_back(2.0f);  // out of range: must clip, not wrap
  std::vector<uint8_t> wav = wavBytes(pcm);
  ASSERT_EQ(wav.size(), 44 + 2 * pcm.size());
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  // The RIFF size leaves out the eight bytes of the tag and of the size field itself.
  EXPECT_EQ(readLe32(wav, 4), wav.size() - 8);
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(readLe32(wav, 24), 44100u);
  EXPECT_EQ(readLe32(wav, 28), 88200u);
  EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
  EXPECT_EQ(readLe32(wav, 40), 2 * pcm.size());
  EXPECT_EQ(wav[wav.size() - 2] | (wav.back() << 8), 32767);
}

TEST(Wav, WritesTheSameBytesToAFile) {
  Pcm pcm = tone(Wave::Triangle, 0.02f, 300.0f);
  std::string path = testing::TempDir() + "engine_art_test.wav";
  ASSERT_TRUE(writeWav(path, pcm));
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, wavBytes(pcm));
  std::remove(path.c_str());
  EXPECT_FALSE(writeWav("/nonexistent-dir/x.wav", pcm));
}

TEST(S16Mono, OneSampleAFrameRoundedAndClipped) {
  Pcm pcm;
  pcm.samples = {0.5f, -2.0f};
  std::vector<int16_t> s = toS16Mono(pcm);
  ASSERT_EQ(s.size(), 2u);
  // 0.5 * 32767 is 16383.5 and rounds up. -2 is clipped to -1 first, so the lowest value is -32767
  // and not -32768.
  EXPECT_EQ(s[0], 16384);
  EXPECT_EQ(s[1], -32767);
  EXPECT_EQ(toS16Mono(pcm, 0.0f)[0], 0);
}

}  // namespace
}  // namespace engine
