// The random source maps the generator's words by its own rules, so a seed gives the same draws
// with every standard library (the web build's libc++ as well as libstdc++). The expected values
// come from the generator's published check values, not from running this code.

#include "engine/random.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

TEST(RandomMapping, FirstWordOfTheDefaultSeedMapsByMultiplyAndShift) {
  // mt19937 seeded 5489 gives 3499211612 first; 3499211612 * 6 / 2^32 = 4.89.
  engine::Random r(5489);
  EXPECT_EQ(r.range(0, 6), 4);
  engine::Random shifted(5489);
  EXPECT_EQ(shifted.range(10, 16), 14);
}

TEST(RandomMapping, TenThousandthWordIsTheStandardCheckValue) {
  // A power-of-two span never redraws, so each draw consumes exactly one word.
  engine::Random r(5489);
  for (int i = 0; i < 9999; ++i) r.below(1u << 31);
  EXPECT_EQ(r.below(1u << 31), 4123659995u >> 1);
}

TEST(RandomMapping, SeedsAboveThirtyTwoBitsKeepTheirLowWord) {
  engine::Random a(5489), b((uint64_t{7} << 32) | 5489);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}

TEST(RandomMapping, WidestSpanStaysInsideAndSmallSpansAreEven) {
  engine::Random r(3);
  for (int i = 0; i < 1000; ++i) {
    int v = r.range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
  }
  int counts[3] = {};
  for (int i = 0; i < 30000; ++i) ++counts[r.range(0, 3)];
  for (int c : counts) EXPECT_NEAR(c, 10000, 400);
}

}  // namespace
