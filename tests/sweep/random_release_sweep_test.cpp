// Long sweeps, left out of ./test: run them with `ctest --preset asan -L sweep` (or the release
// preset) after a build.

#include "support/random_play.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

constexpr uint64_t kSeeds[] = {1, 2, 3, 4};

class CarelessPlayEverywhere : public ::testing::TestWithParam<std::tuple<int, uint64_t>> {};

TEST_P(CarelessPlayEverywhere, EndsInAWinOrALossWithEveryBallOnItsCell) {
  auto [level, seed] = GetParam();
  expectPlayedOut(playRandomly(level, seed));
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, CarelessPlayEverywhere,
                         ::testing::Combine(::testing::ValuesIn(everyShippedLevel()),
                                            ::testing::ValuesIn(kSeeds)),
                         [](const auto& test) {
                           return "Level" + std::to_string(std::get<0>(test.param)) + "Seed" +
                                  std::to_string(std::get<1>(test.param));
                         });

}  // namespace
