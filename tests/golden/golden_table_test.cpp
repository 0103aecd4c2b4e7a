// Every shipped level as the built-in player plays it with seed 1, against the
// table kept beside this file. A change that alters a value updates the table in
// the same commit and says why:
//
//   build/release/hexpop --check-levels assets/Levels --seeds 1 --report tests/golden/levels.jsonl

#include "app/level_check.h"
#include "app/level_play.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// Plays are shared out over this many tests, so the suite runs them side by side.
constexpr int kShards = 8;

/// The sanitizer build plays a third of the levels (one of each mode in every nine, so every idea
/// comes round); the release build, which ./test runs too, plays them all.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kEvery = 3;
#else
constexpr int kEvery = 1;
#endif

struct Golden {
  std::string result;
  int score = 0;
  int stars = 0;
  int shots = 0;
};

fs::path tableFile() {
  return fs::path(HEXPOP_SOURCE_DIR) / "tests" / "golden" / "levels.jsonl";
}

fs::path levelFolder() {
  return fs::path(HEXPOP_SOURCE_DIR) / "assets" / "Levels";
}

std::map<std::string, Golden> readTable() {
  std::map<std::string, Golden> table;
  std::ifstream in(tableFile());
  for (std::string line; std::getline(in, line);) {
    auto row = nlohmann::json::parse(line, nullptr, false);
    if (row.is_discarded()) continue;
    table[row.value("file", "")] = {
        row.value("wins", 0) > 0 ? "win" : "lose", static_cast<int>(row.value("median_score", 0.0)),
        static_cast<int>(row.value("median_stars", 0.0)), static_cast<int>(row.value("median_shots", 0.0))};
  }
  return table;
}

TEST(GoldenTable, HoldsEveryShippedLevelAndNoOther) {
  const auto table = readTable();
  const auto files = hexpop::levelFiles(levelFolder().string());
  ASSERT_FALSE(files.empty());
  for (const auto& f : files) EXPECT_EQ(table.count(f), 1u) << f << " has no row in " << tableFile();
  EXPECT_EQ(table.size(), files.size()) << "rows for levels that are not shipped";
}

class GoldenShard : public ::testing::TestWithParam<int> {};

TEST_P(GoldenShard, LevelsPlayAsTheTableSays) {
  const auto table = readTable();
  const auto files = hexpop::levelFiles(levelFolder().string());
  std::vector<std::string> paths, names;
  std::vector<int> numbers;
  for (size_t i = GetParam(); i < files.size(); i += kShards) {
    // Levels 1, 5, 9, 10, 14, 18 …: one of each mode in every nine.
    if (kEvery > 1 && i % 9 % 4 != 0) continue;
    names.push_back(files[i]);
    paths.push_back((levelFolder() / files[i]).string());
    numbers.push_back(std::stoi(fs::path(files[i]).stem().string()));
  }
  const auto plays = hexpop::playLevels(paths, numbers, 1, 1, false);
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    ASSERT_EQ(plays[i].size(), 1u);
    const hexpop::LevelPlay& p = plays[i][0];
    ASSERT_TRUE(p.built) << p.error;
    auto it = table.find(names[i]);
    if (it == table.end()) continue;  // reported by HoldsEveryShippedLevelAndNoOther
    EXPECT_EQ(p.result.result, it->second.result);
    EXPECT_EQ(p.result.score, it->second.score);
    EXPECT_EQ(p.result.stars, it->second.stars);
    EXPECT_EQ(p.result.shots, it->second.shots);
    EXPECT_FALSE(p.result.stalled);
  }
}

INSTANTIATE_TEST_SUITE_P(Seed1, GoldenShard, ::testing::Range(0, kShards),
                         [](const auto& test) { return "Shard" + std::to_string(test.param); });

}  // namespace
