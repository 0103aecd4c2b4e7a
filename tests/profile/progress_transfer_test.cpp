/*
 * Checks how a player's progress moves from one settings store to another through a JSON file:
 * what an export holds, which files an import refuses, how imported values meet those already
 * there, and that an import lands whole or not at all. The store tests fill a store with the same
 * mid-game player and read it back after an import, closing and reopening it where the database
 * file matters and not the copy in memory. Import files come from a real export, from the format's
 * own writer or as raw text. The last test goes through the program's command line options and
 * looks at the exit code.
 */
#include "profile/progress_transfer.h"

#include "app/app.h"
#include "support/child_process.h"

#include "engine/platform/log.h"
#include "engine/store/settings_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace hexpop {
namespace {

namespace fs = std::filesystem;

class ProgressTransfer : public ::testing::Test {
 protected:
  // The process id in the name keeps test processes that run at the same time apart. The folder is
  // wiped first, because a database left by an earlier run with the same id would bring its old
  // values into the test.
  ProgressTransfer() : dir(fs::temp_directory_path() / ("hexpop_progress_" + std::to_string(::getpid()))) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::log::silence();
  }
  ~ProgressTransfer() override {
    engine::log::setSink({});
    fs::remove_all(dir);
  }
  void write(const fs::path& file, const std::string& text) const {
    // The stream is a temporary that closes at the end of this statement, so the text is in the
    // file before an import opens it.
    std::ofstream(file, std::ios::binary) << text;
  }
  /// A well-made progress file (its checksum right) holding these values.
  static std::string progressFile(const std::string& values, int version = progress::kFormatVersion) {
    // The checksum is worked out from the values passed in, so even forbidden values arrive under
    // a right one. That lets a case reach the checks on keys and values instead of being refused
    // for its checksum.
    return progress::documentText(values, version);
  }
  static std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  /// `text` with its first `from` replaced by `to`.
  static std::string edited(std::string text, const std::string& from, const std::string& to) {
    // A missing `from` has to fail the test. The text would come back unedited, and the case would
    // then import an intact file.
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  }
  /// A player mid-game: lives, gems, boosts, a date, a timer and two levels won.
  static void fillPlayer(engine::SettingsStore& s) {
    // Keys are matched letter by letter, so these spellings have to stay as they are. An import
    // refuses a file with a key it does not know.
    s.setInt("Lauched", 1);
    s.setInt("Lifes", 3);
    s.setInt("Gems", 250);
    s.setInt("FireBallBoost", 2);
    s.setInt("Music", 0);
    // A float holds 431.5 exactly, so the export shows these very digits. The damaged byte case
    // searches the exported text for them.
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

  // Comparing the whole key lists shows two things at once: no key of the player was lost, and the
  // import added none of its own.
  std::vector<std::string> expected = old.keys();
  std::erase(expected, "SomeoneElsesKey");
  EXPECT_EQ(fresh.keys(), expected);
  // The fallback of -1 is a value none of these keys holds. With a fallback of 0, a lost "Music",
  // which is stored as 0, would pass unnoticed.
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
  // A real export of this player, to damage and to edit by hand.
  engine::SettingsStore other;
  // This store is never opened, so its values live in memory alone, which is enough for an export.
  fillPlayer(other);
  std::string problem;
  ASSERT_TRUE(progress::exportTo(other, dir / "export.json", problem)) << problem;
  const std::string exported = read(dir / "export.json");
  // The checksum is right for these values, so the old version number is what the import has to
  // refuse.
  const std::string sealedFormatOne = progressFile(R"({"Gems":5})", 1);
  // The cases fall into groups: wrong JSON shapes and types, exports edited while keeping their
  // old checksum, other versions, and files with a right checksum whose keys or values break a
  // rule. Among the last, 3000000000 exceeds the largest 32-bit int, 2147483647. The huge file
  // puts 2 MiB of spaces before a good document; JSON allows such spaces, so its size is the one
  // reason to refuse it.
  const std::vector<Case> cases = {
      {"not json", "Gems = 999999"},
      {"a number for the format", R"({"format": 1, "version": 1, "values": {}})"},
      {"null for the format", R"({"format": null, "version": 2, "values": {}})"},
      {"an object for the format", R"({"format": {"a": 1}, "version": 2, "values": {}})"},
      {"a list, not an object", R"(["hexpop-progress", 2, {}])"},
      {"a text for the version", edited(exported, R"("version": 2)", R"("version": "2")")},
      {"a list for the values", R"({"format":"hexpop-progress","version":2,"values":[],"checksum":"0"})"},
      {"a number for the checksum", edited(exported, R"("checksum": ")", R"("checksum": 7, "x": ")")},
      {"no checksum", R"({"format":"hexpop-progress","version":2,"values":{"Gems":5}})"},
      {"gems edited by hand", edited(exported, R"("Gems": 250)", R"("Gems": 1000000000)")},
      {"three stars added by hand",
       edited(exported, R"("Level.002.StarsCount": 1)", R"("Level.002.StarsCount": 3)")},
      {"a damaged byte", edited(exported, "431.5", "431.6")},
      {"the checksum of other values", edited(exported, R"("Gems": 250)", R"("Gems": 251)")},
      {"a file of the format before checksums", sealedFormatOne},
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
    EXPECT_FALSE(progress::importFrom(store, dir / "tampered.json", problem)) << c.what;
    EXPECT_NE(problem.find("nothing was changed"), std::string::npos) << c.what << ": " << problem;
    EXPECT_EQ(store.keys(), keysBefore) << c.what;
    // Some of the files pair a valid "Gems" of 5 with a bad entry. An import that wrote values as
    // it read them would leave 5 here.
    EXPECT_EQ(store.getInt("Gems"), 250) << c.what;
    EXPECT_EQ(store.getInt("Lifes"), 3) << c.what;
  }
  EXPECT_FALSE(progress::importFrom(store, dir, problem)) << "a folder is not a file";
  EXPECT_FALSE(progress::importFrom(store, dir / "missing.json", problem));
}

TEST_F(ProgressTransfer, AnImportNeverLowersABestValue) {
  engine::SettingsStore store;
  ASSERT_TRUE(store.open(dir / "settings.db"));
  fillPlayer(store);
  store.setInt("TotalLevel", 3);
  // The file mixes values below the stored ones, values above them and a key the store lacks, so
  // one import shows each outcome. The checks below name which is which.
  write(dir / "older.json",
        progressFile(R"({"Level.001.StarsCount":1,"Score1":900,"OpenLevel":1,)"
                     R"("TotalLevel":2,"Level.002.StarsCount":2,"Score2":2000,)"
                     R"("Score9":50,"Gems":40,"DateOfExit":"2026-12-01 10:00:00+00:00"})"));
  std::string problem;
  ASSERT_TRUE(progress::importFrom(store, dir / "older.json", problem)) << problem;
  EXPECT_EQ(store.getInt("Level.001.StarsCount"), 3);  // kept
  EXPECT_EQ(store.getInt("Score1"), 4210);             // kept
  EXPECT_EQ(store.getInt("Level.002.StarsCount"), 2);  // raised
  EXPECT_EQ(store.getInt("Score2"), 2000);             // raised
  EXPECT_EQ(store.getInt("Score9"), 50);               // new
  EXPECT_EQ(store.getInt("OpenLevel"), 3);             // kept
  EXPECT_EQ(store.getInt("TotalLevel"), 3);            // kept
  EXPECT_EQ(store.getInt("Gems"), 40);                 // a balance is not a best: it moves as it is
  // The file's date lies more than three weeks before the stored one. No time zone offset makes up
  // that much, so the result does not hang on how the stored date, which has no offset, is read.
  EXPECT_EQ(store.getString("DateOfExit"), "2026-12-24 18:05:00") << "the refill would count it again";
  write(dir / "newer.json", progressFile(R"({"DateOfExit":"2027-01-02 10:00:00+01:00"})"));
  ASSERT_TRUE(progress::importFrom(store, dir / "newer.json", problem)) << problem;
  // The later date is taken over as it was written, with its offset.
  EXPECT_EQ(store.getString("DateOfExit"), "2027-01-02 10:00:00+01:00");
}

// An import is one transaction: a write the file refuses halfway, or a kill right after any value
// is reported in the file, leaves either all of the file's values or none of them.
TEST_F(ProgressTransfer, AnImportIsAppliedWholeOrNotAtAll) {
  const std::string values = R"({"Gems":900,"Lifes":1,"OpenLevel":7,"Score5":77,"Level.005.StarsCount":2})";
  write(dir / "progress.json", progressFile(values));
  // Holds the values that both the player and the file set, plus "Score5", which the player never
  // had. Its presence alone would give away an import that stopped partway.
  const auto playerBefore = [&](engine::SettingsStore& s) {
    EXPECT_EQ(s.getInt("Gems"), 250);
    EXPECT_EQ(s.getInt("Lifes"), 3);
    EXPECT_EQ(s.getInt("OpenLevel"), 3);
    EXPECT_FALSE(s.has("Score5"));
  };
  {
    // The file refuses the fourth write of the five (a trigger stands in for a full disk).
    engine::SettingsStore store;
    ASSERT_TRUE(store.open(dir / "refusing" / "settings.db"));
    fillPlayer(store);
    // Closed so that a second connection can change the database. The trigger is stored in the
    // file itself and is therefore in force when the store opens it again.
    store.close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "refusing" / "settings.db").c_str(), &db), SQLITE_OK);
    // In SQLite, ABORT undoes the refused statement but leaves the transaction and its earlier
    // writes in place. Taking those back is up to the import, and that is what this case tests.
    // Filling the player beforehand is not disturbed, as it writes no "Score5".
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'Score5' "
                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    ASSERT_TRUE(store.open(dir / "refusing" / "settings.db"));
    std::string problem;
    EXPECT_FALSE(progress::importFrom(store, dir / "progress.json", problem));
    EXPECT_NE(problem.find("nothing was changed"), std::string::npos) << problem;
    playerBefore(store);  // in memory
    store.close();
    ASSERT_TRUE(store.open(dir / "refusing" / "settings.db"));
    playerBefore(store);  // and in the file
  }
  // The file holds five values, so the five rounds kill the process after each reported save in
  // turn, every round with a database folder of its own.
  for (int killAt = 1; killAt <= 5; ++killAt) {
    SCOPED_TRACE(killAt);
    const fs::path db = dir / ("killed" + std::to_string(killAt)) / "settings.db";
    {
      // The block ends this store, and with it the connection, before the child opens the same
      // file.
      engine::SettingsStore store;
      ASSERT_TRUE(store.open(db));
      fillPlayer(store);
    }
    const ChildResult child = runInChild(
        [&] {
          engine::SettingsStore store;
          store.open(db);
          int saved = 0;
          store.onSaved([&](std::string_view) {
            // SIGKILL cannot be caught, so no destructor or rollback runs in the child. What the
            // next opening finds is what SQLite itself restores from the file.
            if (++saved == killAt) ::kill(::getpid(), SIGKILL);
          });
          std::string problem;
          progress::importFrom(store, dir / "progress.json", problem);
          // Reached only if fewer saves were reported than `killAt`. The child then ends normally,
          // and the signal check below fails.
          return 0;
        },
        std::chrono::seconds(30));
    EXPECT_EQ(child.signal, SIGKILL) << child.output;
    engine::SettingsStore after;
    ASSERT_TRUE(after.open(db));
    // Both outcomes are allowed, since the kill may fall before or after the commit. A mixture is
    // not: with "Gems" at 900 and "Score5" missing, `all` is false and the check for the earlier
    // player fails on "Gems".
    const bool all = after.getInt("Gems") == 900 && after.getInt("Lifes") == 1 &&
                     after.getInt("OpenLevel") == 7 && after.getInt("Score5") == 77 &&
                     after.getInt("Level.005.StarsCount") == 2;
    if (!all) playerBefore(after);
  }
}

TEST_F(ProgressTransfer, TheCommandLineSaysWhatHappenedInItsExitCode) {
  Options o;
  o.dataDir = dir / "data";
  o.exportProgress = (dir / "out.json").string();
  // The data folder has not been filled by anyone, so this also shows that a player without
  // progress can be exported.
  EXPECT_EQ(runApp(o), 0);
  EXPECT_TRUE(fs::exists(dir / "out.json"));

  write(dir / "bad.json", progressFile(R"({"Gems":-1})"));
  // Cleared so that the next runs ask for an import alone.
  o.exportProgress.clear();
  o.importProgress = (dir / "bad.json").string();
  EXPECT_EQ(runApp(o), 1);
  // The exported file is accepted by the same data folder that the refused import was aimed at, so
  // the exit code of 1 came from the file and not from the folder.
  o.importProgress = (dir / "out.json").string();
  EXPECT_EQ(runApp(o), 0);
}

}  // namespace
}  // namespace hexpop
