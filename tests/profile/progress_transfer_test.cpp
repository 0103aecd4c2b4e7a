/*
 * Checks that saved player progress survives an export and import, using settings databases and
 * JSON files in a temporary folder of its own. Most tests fill a store, hand the import a file and
 * read the store back. They hold the transfer to three rules: a round trip keeps the player's
 * values, a refused file leaves the store as it was, and stars and scores never go down. The last
 * test takes the same path through runApp and looks at exit codes.
 */
#include "profile/progress_transfer.h"

#include "app/app.h"

#include "engine/platform/log.h"
#include "engine/store/settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace hexpop {
namespace {

namespace fs = std::filesystem;

class ProgressTransfer : public ::testing::Test {
 protected:
  // The process id keeps test processes that run side by side out of each other's folder. Removing
  // the folder first clears what a crashed run with the same id may have left, since its
  // destructor never ran.
  ProgressTransfer() : dir(fs::temp_directory_path() / ("hexpop_progress_" + std::to_string(::getpid()))) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::log::silence();
  }
  // The log sink lives outside the fixture object, so it has to be reset here and does not end
  // with the test.
  ~ProgressTransfer() override {
    engine::log::setSink({});
    fs::remove_all(dir);
  }
  void write(const fs::path& file, const std::string& text) const {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and an
    // import right after it sees the whole text.
    std::ofstream(file, std::ios::binary) << text;
  }
  // The values text is pasted in unquoted and unchecked, so it must be a complete JSON object. The
  // header around it is valid by default, which leaves the values as the only reason for a
  // refusal.
  static std::string progressFile(const std::string& values, int version = progress::kFormatVersion) {
    return R"({"format":"hexpop-progress","version":)" + std::to_string(version) + R"(,"values":)" + values +
           "}";
  }
  /// A player mid-game: lives, gems, boosts, a date, a timer and two levels won.
  static void fillPlayer(engine::SettingsStore& s) {
    s.setInt("Lauched", 1);
    s.setInt("Lifes", 3);
    s.setInt("Gems", 250);
    s.setInt("FireBallBoost", 2);
    s.setInt("Music", 0);
    s.setFloat("RestLifeTimer", 431.5f);
    s.setString("DateOfExit", "2026-12-24 18:05:00");
    s.setInt("OpenLevel", 3);
    s.setInt("Level.001.StarsCount", 3);
    s.setInt("Level.002.StarsCount", 1);
    s.setInt("Score1", 4210);
    s.setInt("Score2", 1300);
  }

  fs::path dir;
};

TEST_F(ProgressTransfer, ExportThenImportIntoAFreshFolderGivesTheSameValues) {
  engine::SettingsStore old;
  ASSERT_TRUE(old.open(dir / "old" / "settings.db"));
  fillPlayer(old);
  old.setInt("SomeoneElsesKey", 7);  // not the player's: stays behind
  std::string problem;
  ASSERT_TRUE(progress::exportTo(old, dir / "progress.json", problem)) << problem;

  engine::SettingsStore fresh;
  ASSERT_TRUE(fresh.open(dir / "new" / "settings.db"));
  ASSERT_TRUE(progress::importFrom(fresh, dir / "progress.json", problem)) << problem;
  fresh.close();
  ASSERT_TRUE(fresh.open(dir / "new" / "settings.db"));  // what reached the file, not the memory copy

  // Comparing whole key lists catches an extra key as well as a lost one. The order counts too, so
  // both stores must list their keys in the same order.
  std::vector<std::string> expected = old.keys();
  std::erase(expected, "SomeoneElsesKey");
  EXPECT_EQ(fresh.keys(), expected);
  // The fallback of -1 is not among the filled values, so a lost key cannot pass for a stored 0,
  // which is what Music holds.
  for (const char* key : {"Lauched", "Lifes", "Gems", "FireBallBoost", "Music", "OpenLevel",
                          "Level.001.StarsCount", "Level.002.StarsCount", "Score1", "Score2"})
    EXPECT_EQ(fresh.getInt(key, -1), old.getInt(key)) << key;
  EXPECT_FLOAT_EQ(fresh.getFloat("RestLifeTimer"), 431.5f);
  EXPECT_EQ(fresh.getString("DateOfExit"), "2026-12-24 18:05:00");
}

TEST_F(ProgressTransfer, ABadFileIsRefusedWholeAndChangesNothing) {
  struct Case {
    const char* what;
    std::string text;
  };
  // Several cases put a valid Gems of 5 beside the bad entry: an import that wrote as it read
  // would leave 5 where 250 was. 3000000000 is above the 32-bit limit of 2147483647. The huge file
  // is 2 MiB of spaces before valid JSON, and as JSON allows leading spaces, only its size can get
  // it refused.
  const std::vector<Case> cases = {
      {"not json", "Gems = 999999"},
      {"another program's json", R"({"values":{"Gems":5}})"},
      {"a newer format", progressFile(R"({"Gems":5})", progress::kFormatVersion + 1)},
      {"no version", R"({"format":"hexpop-progress","values":{"Gems":5}})"},
      {"an unknown key", progressFile(R"({"Gems":5,"DebugUnlockAll":1})")},
      {"a text for a number", progressFile(R"({"Gems":"5"})")},
      {"a fraction for a whole number", progressFile(R"({"Gems":5.5})")},
      {"negative gems", progressFile(R"({"Gems":-20})")},
      {"more lives than the cap", progressFile(R"({"Lifes":9})")},
      {"four stars", progressFile(R"({"Gems":5,"Level.004.StarsCount":4})")},
      {"a level key without its three digits", progressFile(R"({"Level.4.StarsCount":1})")},
      {"a level past the last one", progressFile(R"({"Score100000":10})")},
      {"a score beyond an int", progressFile(R"({"Score3":3000000000})")},
      {"a number for the date", progressFile(R"({"DateOfExit":20261224})")},
      {"an endless date", progressFile(R"({"DateOfExit":")" + std::string(500, '9') + R"("})")},
      {"a huge file", std::string(2 << 20, ' ') + progressFile(R"({"Gems":5})")},
  };
  engine::SettingsStore store;
  ASSERT_TRUE(store.open(dir / "settings.db"));
  fillPlayer(store);
  const std::vector<std::string> keysBefore = store.keys();
  for (const Case& c : cases) {
    write(dir / "tampered.json", c.text);
    // A new string for each case, so a message from an earlier refusal cannot satisfy the check
    // below.
    std::string problem;
    EXPECT_FALSE(progress::importFrom(store, dir / "tampered.json", problem)) << c.what;
    EXPECT_NE(problem.find("nothing was changed"), std::string::npos) << c.what << ": " << problem;
    EXPECT_EQ(store.keys(), keysBefore) << c.what;
    EXPECT_EQ(store.getInt("Gems"), 250) << c.what;
    EXPECT_EQ(store.getInt("Lifes"), 3) << c.what;
  }
  std::string problem;
  EXPECT_FALSE(progress::importFrom(store, dir, problem)) << "a folder is not a file";
  EXPECT_FALSE(progress::importFrom(store, dir / "missing.json", problem));
}

TEST_F(ProgressTransfer, AnImportNeverLowersABestValue) {
  engine::SettingsStore store;
  ASSERT_TRUE(store.open(dir / "settings.db"));
  fillPlayer(store);
  // The file is worse than the store on level 1 (1 star against 3, 900 against 4210) and better on
  // level 2 (2 against 1, 2000 against 1300), so the choice has to be made key by key and not for
  // the file as a whole.
  write(dir / "older.json", progressFile(R"({"Level.001.StarsCount":1,"Score1":900,)"
                                         R"("Level.002.StarsCount":2,"Score2":2000,"Score9":50,"Gems":40})"));
  std::string problem;
  ASSERT_TRUE(progress::importFrom(store, dir / "older.json", problem)) << problem;
  EXPECT_EQ(store.getInt("Level.001.StarsCount"), 3);  // kept
  EXPECT_EQ(store.getInt("Score1"), 4210);             // kept
  EXPECT_EQ(store.getInt("Level.002.StarsCount"), 2);  // raised
  EXPECT_EQ(store.getInt("Score2"), 2000);             // raised
  EXPECT_EQ(store.getInt("Score9"), 50);               // new
  EXPECT_EQ(store.getInt("Gems"), 40);                 // a balance is not a best: it moves as it is
}

TEST_F(ProgressTransfer, TheCommandLineSaysWhatHappenedInItsExitCode) {
  // The three runs share one data folder. The first exports before any progress was put there, and
  // the last shows that such a file can be imported again.
  Options o;
  o.dataDir = dir / "data";
  o.exportProgress = (dir / "out.json").string();
  EXPECT_EQ(runApp(o), 0);
  EXPECT_TRUE(fs::exists(dir / "out.json"));

  write(dir / "bad.json", progressFile(R"({"Gems":-1})"));
  // Without this the second run would carry both an export and an import request.
  o.exportProgress.clear();
  o.importProgress = (dir / "bad.json").string();
  EXPECT_EQ(runApp(o), 1);
  o.importProgress = (dir / "out.json").string();
  EXPECT_EQ(runApp(o), 0);
}

}  // namespace
}  // namespace hexpop
