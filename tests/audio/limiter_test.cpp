// The limiter on the mixed sound: quiet sound passes untouched, a pile is held under the ceiling
// and stays loud, and the gain comes back after it.

#include "engine/audio/limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr int kRate = 44100;

std::vector<float> sine(float amplitude, float seconds) {
  std::vector<float> out(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = amplitude * std::sin(2 * std::numbers::pi_v<float> * 440 * static_cast<float>(i) / kRate);
  return out;
}

float loudest(const std::vector<float>& s, size_t from, size_t to) {
  float m = 0;
  for (size_t i = from; i < to; ++i) m = std::max(m, std::abs(s[i]));
  return m;
}

TEST(Limiter, QuietPassesLoudStaysUnderTheCeilingAndTheGainComesBack) {
  struct Case {
    float amplitude;
    float expectedPeak;
  };
  const float ceiling = 0.89f;
  for (Case c : {Case{0.5f, 0.5f}, Case{0.88f, 0.88f}, Case{1.6f, ceiling}, Case{3.5f, ceiling}}) {
    SCOPED_TRACE(c.amplitude);
    Limiter limiter(ceiling, 0.15f, kRate);
    std::vector<float> s = sine(c.amplitude, 0.5f);
    limiter.process(s.data(), s.size(), 1);
    EXPECT_LE(loudest(s, 0, s.size()), ceiling + 1e-6f) << "no sample above the ceiling";
    EXPECT_NEAR(loudest(s, s.size() / 2, s.size()), c.expectedPeak, 0.01f) << "and no quieter than needed";
    // Then a quiet sound again: a second later it is back at its own level.
    std::vector<float> after = sine(0.3f, 1.5f);
    limiter.process(after.data(), after.size(), 1);
    EXPECT_NEAR(loudest(after, kRate, after.size()), 0.3f, 0.005f);
  }
}

TEST(Limiter, BothSidesOfAFrameTakeTheSameGain) {
  Limiter limiter(0.5f, 0.1f, kRate);
  std::vector<float> frames = {1.0f, 0.25f, -1.0f, -0.25f};
  limiter.process(frames.data(), 2, 2);
  EXPECT_FLOAT_EQ(frames[0], 0.5f);
  EXPECT_FLOAT_EQ(frames[1], 0.125f) << "the quiet side is turned down with the loud one";
  EXPECT_FLOAT_EQ(frames[2], -0.5f);
  EXPECT_FLOAT_EQ(frames[3], -0.125f);
}

}  // namespace
}  // namespace engine
