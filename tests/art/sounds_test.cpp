/*
 * Generates the sound effects and the music loop and measures their samples: length, peak,
 * loudness and how often the wave changes sign. Nothing is played, so the limits on loudness,
 * pitch and clicks are all checked as numbers. everyClipName joins the plain names with the
 * numbered combo and swish clips, and the checks that must hold for the whole set loop over it.
 */
#include "art/sounds.h"

#include "art/music.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace art {
namespace {

std::vector<std::string> everyClipName() {
  // clipNames() leaves out the numbered clips, so they are added from their counts; raising a
  // count brings the new clips under the same checks.
  std::vector<std::string> names = clipNames();
  for (int i = 0; i < kComboClipCount; ++i) names.push_back("combo" + std::to_string(i));
  for (int i = 0; i < kSwishClipCount; ++i) names.push_back("swish" + std::to_string(i));
  return names;
}

// A plain tone changes sign twice a period, so more crossings in the same time mean a higher or
// brighter sound: 100 Hz over 0.3 seconds gives about 60. A clip shorter than the range is counted
// to its end, and zero counts as positive.
int zeroCrossings(const engine::Pcm& pcm, size_t from, size_t to) {
  int count = 0;
  for (size_t i = from + 1; i < std::min(to, pcm.size()); ++i)
    if ((pcm.samples[i - 1] < 0.0f) != (pcm.samples[i] < 0.0f)) ++count;
  return count;
}

TEST(Sounds, EveryClipIsShortAudibleInRangeAndEndsQuietly) {
  for (const std::string& name : everyClipName()) {
    engine::Pcm clip = makeClip(name);
    ASSERT_FALSE(clip.empty()) << name;
    EXPECT_GE(clip.seconds(), 0.04f) << name;
    EXPECT_LE(clip.seconds(), 2.6f) << name;
    float p = engine::peak(clip);
    EXPECT_LE(p, 0.9f) << name << " is too close to clipping";
    EXPECT_GE(p, 0.3f) << name << " is too quiet";
    EXPECT_LT(std::abs(clip.samples.back()), 0.01f) << name << " ends with a click";
  }
}

// The effects are heard over the music: the typical clip stands a few decibels above it.
TEST(Sounds, TheEffectsStandAFewDecibelsOverTheMusic) {
  std::vector<float> levels;
  for (const std::string& name : everyClipName()) levels.push_back(engine::rmsDb(makeClip(name)));
  // The median is used so that one very loud or quiet clip does not shift the result. With 23
  // plain, 6 combo and 2 swish names it is index 15 of 31, and nth_element places just that one
  // correctly.
  std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
  const float typical = levels[levels.size() / 2];
  const float music = engine::rmsDb(musicLoop());
  EXPECT_GE(typical - music, 2) << typical << " dBFS against the music's " << music;
  EXPECT_LE(typical - music, 6) << typical << " dBFS against the music's " << music;
}

TEST(Sounds, TheHolderFieldNamesAreAllThere) {
  std::vector<std::string> names = clipNames();
  for (const char* field : {"click",          "bug",      "pops",         "hit",        "spark",
                            "black_hole",     "winSound", "aplauds",      "OutOfMoves", "gameOver",
                            "scoringStar",    "alert",    "coins",        "GoodSound",  "PerfectSound",
                            "WonderfulSound", "power2",   "bugDissapier", "boiling",    "kreakWheel",
                            "scoring",        "Boom",     "power3"})
    EXPECT_NE(std::find(names.begin(), names.end(), field), names.end()) << field;
  EXPECT_EQ(names.size(), 23u);
}

TEST(Sounds, NoTwoClipsAreTheSame) {
  std::set<std::vector<float>> seen;
  // insert reports false when an equal vector is already in the set, so this catches exact copies,
  // not clips that merely sound alike.
  for (const std::string& name : everyClipName())
    EXPECT_TRUE(seen.insert(makeClip(name).samples).second) << name << " duplicates another clip";
}

// Names are case-sensitive, and "combo6" and "swish2" are the first numbers past the end. makeClip
// refuses these, whereas comboClip takes the nearest valid index.
TEST(Sounds, UnknownOrOutOfRangeNamesGiveNothing) {
  for (const char* name : {"", "Click", "combo6", "swish2", "combo", "comboX"})
    EXPECT_TRUE(makeClip(name).empty()) << name;
}

TEST(Sounds, ComboClipsRiseInPitch) {
  int previousCrossings = 0;
  float previousHz = 0.0f;
  for (int i = 0; i < kComboClipCount; ++i) {
    engine::Pcm clip = comboClip(i);
    // The same 0.3 seconds is measured for each clip; over whole clips a longer one could count
    // more crossings without being higher.
    int crossings = zeroCrossings(clip, 0, engine::sampleCount(0.3f));
    EXPECT_GT(crossings, previousCrossings) << "combo " << i;
    EXPECT_GT(comboPitchHz(i), previousHz) << "combo " << i;
    previousCrossings = crossings;
    previousHz = comboPitchHz(i);
  }
  // Out-of-range indexes use the nearest entry rather than failing.
  EXPECT_EQ(comboClip(9).samples, comboClip(5).samples);
  EXPECT_EQ(comboClip(-1).samples, comboClip(0).samples);
}

TEST(Sounds, OpeningSwishBrightensAndClosingSwishDarkens) {
  auto brightness = [](const engine::Pcm& clip, bool firstHalf) {
    // Each clip is compared with itself, first half against second, so the overall pitch of the
    // two swishes does not matter.
    size_t half = clip.size() / 2;
    return firstHalf ? zeroCrossings(clip, 0, half) : zeroCrossings(clip, half, clip.size());
  };
  engine::Pcm open = swishClip(0);
  engine::Pcm close = swishClip(1);
  EXPECT_GT(brightness(open, false), brightness(open, true));
  EXPECT_LT(brightness(close, false), brightness(close, true));
}

TEST(Music, LoopsSmoothlyAtALevelHeardWithoutTurningUp) {
  engine::Pcm loop = musicLoop();
  ASSERT_GE(loop.seconds(), 8.0f);
  ASSERT_LE(loop.seconds(), 16.5f);
  EXPECT_LE(engine::peak(loop), 0.89f) << "peaks under -1 dBFS";
  EXPECT_NEAR(engine::rmsDb(loop), -15, 1.5) << "it was -20 dBFS, too quiet to hear at a normal volume";
  // The jump from the last sample back to the first is no bigger than ordinary steps inside the loop.
  std::vector<float> steps;
  for (size_t i = 1; i < loop.size(); ++i) steps.push_back(std::abs(loop.samples[i] - loop.samples[i - 1]));
  // This finds the step that about 99 in 100 do not exceed. A larger jump at the seam would be
  // heard as a click each time the loop restarts.
  std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
  float ordinaryStep = steps[steps.size() * 99 / 100];
  EXPECT_LE(std::abs(loop.samples.front() - loop.samples.back()), ordinaryStep);
  // Never silent for a whole second.
  for (size_t second = 0; second + engine::kSampleRate <= loop.size(); second += engine::kSampleRate) {
    // This is the root mean square of one full second. A remainder shorter than a second is not
    // measured: a loop of 8.5 seconds gets eight checks.
    double energy = 0.0;
    for (size_t i = second; i < second + engine::kSampleRate; ++i)
      energy += loop.samples[i] * loop.samples[i];
    EXPECT_GT(std::sqrt(energy / engine::kSampleRate), 0.02) << "second " << second / engine::kSampleRate;
  }
}

}  // namespace
}  // namespace art
