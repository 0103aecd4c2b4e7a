#include "support/random_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>

namespace {

// The short form for every run of ./test: the first shipped level of each mode and the last one,
// one seed each. tests/sweep plays every shipped level with several seeds (ctest -L sweep).
int modeOf(int level) {
  std::ifstream in(shippedLevelFile(level));
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("MODE ", 0) == 0) return std::atoi(line.c_str() + 5);
  return -1;
}

std::vector<int> someShippedLevels() {
  std::vector<int> all = everyShippedLevel();
  std::vector<int> some;
  std::set<int> modes;
  for (int level : all)
    if (modes.insert(modeOf(level)).second) some.push_back(level);
  if (!all.empty() && std::find(some.begin(), some.end(), all.back()) == some.end())
    some.push_back(all.back());
  return some;
}

class CarelessPlay : public ::testing::TestWithParam<int> {};

TEST_P(CarelessPlay, EndsInAWinOrALossWithEveryBallOnItsCell) {
  expectPlayedOut(playRandomly(GetParam(), 1));
}

INSTANTIATE_TEST_SUITE_P(SomeLevels, CarelessPlay, ::testing::ValuesIn(someShippedLevels()),
                         [](const auto& test) { return "Level" + std::to_string(test.param); });

}  // namespace
