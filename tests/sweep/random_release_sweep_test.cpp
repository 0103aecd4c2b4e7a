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
  RandomPlay run = playRandomly(level, seed);
  EXPECT_TRUE(run.result.result == "win" || run.result.result == "lose")
      << "ended with '" << run.result.result << "' after " << run.frames << " frames";
  EXPECT_FALSE(run.result.stalled);
  EXPECT_GT(run.releases, 2 * (run.result.shots + run.result.moves_left)) << "not careless enough";
  for (auto& m : run.misplaced) ADD_FAILURE() << m;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, CarelessPlayEverywhere,
                         ::testing::Combine(::testing::ValuesIn(everyShippedLevel()),
                                            ::testing::ValuesIn(kSeeds)),
                         [](const auto& info) {
                           return "Level" + std::to_string(std::get<0>(info.param)) + "Seed" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
