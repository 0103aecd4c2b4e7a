// The program killed with SIGKILL at random moments while the built-in player wins levels: every
// value the store reported saved is in the file afterwards, and the file is never damaged.
//
// ./test runs a few kills; HEXPOP_KILL_ROUNDS=750 runs the long form (build/release/test_app
// --gtest_filter='KillNine*': about 1.5 s a round, 750 rounds in 19 minutes).
#include "app/app.h"
#include "support/child_process.h"

#include "engine/platform/log.h"
#include "engine/store/settings_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>

namespace hexpop {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSaved = "SAVED\t";

// Wins only ever raise these; any other key just has to be there.
bool onlyRises(const std::string& key) {
  return key.starts_with("Score") || (key.starts_with("Level.") && key.ends_with(".StarsCount"));
}

// The child: plays levels one after another, each a whole run of the program, and reports every
// value the moment the store says it reached the file.
int playLevelsForever(const fs::path& dataDir, unsigned seed) {
  for (long round = 0;; ++round) {
    Options o;
    o.headless = true;
    o.autoplay = true;
    o.dataDir = dataDir;
    o.level = 1 + static_cast<int>(round % 3);
    o.seed = seed + static_cast<unsigned>(round);
    runApp(o, [](engine::SettingsStore& store) {
      store.onSaved([&store](std::string_view key) {
        const std::string line = fmt::format("{}{}\t{}\n", kSaved, key, store.getInt(key, -1));
        // One write(2) per line, so a kill never leaves half a line that looks whole.
        if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) _exit(3);
      });
    });
  }
}

int rounds() {
  const char* asked = std::getenv("HEXPOP_KILL_ROUNDS");
  return asked ? std::max(1, std::atoi(asked)) : 4;
}

TEST(KillNine, EveryValueReportedSavedIsInTheFileAfterASigkill) {
  const fs::path dir = fs::temp_directory_path() / ("hexpop-kill-" + std::to_string(getpid()));
  fs::remove_all(dir);
  std::mt19937 random(20261225);
  std::uniform_int_distribution<int> moment(0, 2000);
  std::map<std::string, int> reported;  // every key reported so far, with its latest value
  int savedLines = 0;
  for (int round = 0; round < rounds(); ++round) {
    SCOPED_TRACE(round);
    // A random moment after the first value was saved: during play, at a win, at the start of the
    // next level, on a busy machine as on an idle one.
    const auto after = std::chrono::milliseconds(moment(random));
    std::optional<std::chrono::steady_clock::time_point> firstSave;
    const ChildResult run = runInChild(
        [&] {
          engine::log::silence();
          return playLevelsForever(dir, static_cast<unsigned>(round) * 1000);
        },
        std::chrono::seconds(120), {},
        [&](const std::string& output) {
          const auto now = std::chrono::steady_clock::now();
          if (!firstSave && output.find(kSaved) != std::string::npos) firstSave = now;
          return firstSave && now - *firstSave >= after;
        });
    ASSERT_EQ(run.signal, SIGKILL) << "the child ended by itself: " << run.output.substr(0, 2000);
    std::istringstream lines(run.output);
    std::string line;
    while (std::getline(lines, line)) {
      if (!line.starts_with(kSaved) || lines.eof()) continue;  // a last line without its end is no report
      const size_t tab = line.find('\t', kSaved.size());
      reported[line.substr(kSaved.size(), tab - kSaved.size())] = std::stoi(line.substr(tab + 1));
      ++savedLines;
    }

    std::vector<std::string> told;
    engine::log::ScopedSink sink(
        [&](engine::log::Level, std::string_view, std::string_view m) { told.emplace_back(m); });
    engine::SettingsStore store;
    ASSERT_TRUE(store.open(dir / "settings.db"));
    EXPECT_TRUE(told.empty()) << "the file opened cleanly: " << told.front();
    for (const auto& [key, value] : reported) {
      ASSERT_TRUE(store.has(key)) << key << " was reported saved";
      if (onlyRises(key)) {
        EXPECT_GE(store.getInt(key), value) << key;
      }
    }
    store.close();
  }
  EXPECT_GT(savedLines, 0) << "some values were saved before the kills";
  ::testing::Test::RecordProperty("saved_reports", savedLines);
  ::testing::Test::RecordProperty("keys", static_cast<int>(reported.size()));
  EXPECT_TRUE(reported.count("Score1")) << "level 1 was won at least once";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace hexpop
