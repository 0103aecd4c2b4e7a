/*
 * Exercises the settings store against real SQLite files in a temporary folder. The usual path is
 * to open a store, change values, close or kill it, and read the result through a second store,
 * because the first can answer from memory without the file holding anything. The fixture collects
 * log lines, so a test can also check that the player is told once and not once per write. Faults
 * are produced for real: overwritten bytes, a second connection holding the write lock, removed
 * permissions, a file size limit, a killed process. Steps that change the state of a whole process
 * run in a child.
 */
#include "engine/store/settings_store.h"

#include "support/child_process.h"

#include "engine/platform/log.h"
#include "engine/platform/process_signals.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, and every log line the test caused.
class SettingsStoreTest : public ::testing::Test {
 protected:
  // The process id and test name keep parallel runs apart, and removing the folder clears what an
  // earlier run with the same id left. Neither dir_ nor "nested" is created here, so opening file_
  // also shows that the store makes missing folders; a test that needs dir_ before that has to
  // create it.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() / fmt::format("hexpop-store-{}-{}", getpid(), info->name());
    fs::remove_all(dir_);
    file_ = dir_ / "nested" / "settings.db";
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  fs::path file_;
  std::vector<std::string> lines_;
  // Must stay declared after lines_: members are destroyed in reverse order, so the sink stops
  // before the vector it writes to is gone.
  log::ScopedSink sink_{[this](log::Level, std::string_view tag, std::string_view message) {
    lines_.push_back(fmt::format("{}: {}", tag, message));
  }};
};

// Looks only at the folder's direct entries. The iterator throws if the folder does not exist, so
// call it once a store has made it.
std::vector<fs::path> damagedCopies(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".damaged-") != std::string::npos)
      found.push_back(entry.path());
  }
  return found;
}

// Overwrites bytes in place from offset `at` and leaves the rest of the file. Opening with both in
// and out is what prevents truncation; it also means the file must already exist.
void writeBytes(const fs::path& file, std::string_view bytes, std::streamoff at = 0) {
  std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
  out.seekp(at);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(SettingsStoreTest, ValuesSurviveCloseAndReopenInFreshFolders) {
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(file_));
    EXPECT_TRUE(store.isPersistent());
    store.setInt("Lifes", 4);
    store.setFloat("Music", 0.25f);
    store.setString("DateOfExit", "2024-03-09 07:05:00");
    store.setInt("Gems", 10);
    // The second set of the same key has to replace the first, so 12 is expected after reopening.
    // No close() follows: leaving the scope must be enough to save.
    store.setInt("Gems", 12);
  }
  SettingsStore store;
  ASSERT_TRUE(store.open(file_));
  EXPECT_EQ(store.getInt("Lifes"), 4);
  EXPECT_EQ(store.getFloat("Music"), 0.25f);
  EXPECT_EQ(store.getString("DateOfExit"), "2024-03-09 07:05:00");
  EXPECT_EQ(store.getInt("Gems"), 12);
  EXPECT_TRUE(lines_.empty());
}

// The browser's way: the file alone holds everything after each write (the page copies just that file
// out), and the page is told once per call that wrote, never for a change that wrote nothing.
TEST_F(SettingsStoreTest, AJournalInMemoryLeavesOnlyTheFileAndSaysWhenItWrote) {
  int written = 0;
  {
    SettingsStore store;
    store.onWritten([&] { ++written; });
    ASSERT_TRUE(store.open(file_, SettingsStore::Journal::Memory));
    store.setInt("Lifes", 4);
    EXPECT_EQ(written, 1);
    store.setInt("Lifes", 4);
    store.raiseInt("Level.001.StarsCount", 2);
    store.raiseInt("Level.001.StarsCount", 1);
    store.deleteKey("never there");
    // Of the five calls so far only two wrote: the first set to 4 and the raise to 2. Setting 4
    // again, raising to 1 when 2 is stored and deleting an unknown key leave the count alone.
    EXPECT_EQ(written, 2);
    store.setString("DateOfExit", "2024-03-09 07:05:00");
    EXPECT_TRUE(store.flush());
    // The set makes it three; the flush finds nothing left to write and adds no call.
    EXPECT_EQ(written, 3);
    // Gathers whatever lies beside the database except its lock file. A journal file here would
    // mean that copying settings.db alone could lose data.
    std::vector<std::string> beside;
    for (const auto& entry : fs::directory_iterator(file_.parent_path()))
      if (entry.path().filename() != "settings.db" && entry.path().filename() != "settings.db.lock")
        beside.push_back(entry.path().filename().string());
    // front() is safe on the empty vector because the message is evaluated only when the
    // expectation fails.
    EXPECT_TRUE(beside.empty()) << beside.front();
    // A copy of the file as it stands now is all a reload gets.
    fs::copy_file(file_, dir_ / "copied.db");
  }
  SettingsStore store;
  ASSERT_TRUE(store.open(dir_ / "copied.db", SettingsStore::Journal::Memory));
  EXPECT_EQ(store.getInt("Lifes"), 4);
  EXPECT_EQ(store.getInt("Level.001.StarsCount"), 2);
  EXPECT_EQ(store.getString("DateOfExit"), "2024-03-09 07:05:00");
  EXPECT_TRUE(lines_.empty());
}

// A second browser tab passes its changes on exactly as made, so the receiving store can make them
// again: a raise stays a raise (the best of both), and a change that altered nothing is not passed on.
TEST_F(SettingsStoreTest, EveryEditIsReportedWithItsKindAndNewValue) {
  using Edit = SettingsStore::Edit;
  // The in-memory pass never calls open, so reports must not depend on a file being there.
  for (bool withFile : {true, false}) {
    SettingsStore store;
    if (withFile) {
      ASSERT_TRUE(store.open(file_, SettingsStore::Journal::Memory));
    }
    std::vector<std::string> seen;
    // The value is null for both kinds of delete and is shown as "-".
    store.onEdit([&](Edit edit, std::string_view key, const SettingsStore::Value* value) {
      // Indexed by the enum's number, so this order has to match the order of the Edit
      // enumerators.
      const char* kinds[] = {"set", "raise", "delete", "delete all"};
      std::string shown =
          value ? std::visit([](const auto& v) { return fmt::format("{}", v); }, *value) : "-";
      seen.push_back(fmt::format("{} {} {}", kinds[static_cast<int>(edit)], key, shown));
    });
    store.setInt("Gems", 7);
    store.setInt("Gems", 7);
    store.raiseInt("Score3", 900);
    store.raiseInt("Score3", 500);
    store.setFloat("RestLifeTimer", 12.5f);
    store.setString("DateOfExit", "2024-03-09 07:05:00");
    store.deleteKey("Gems");
    store.deleteKey("Gems");
    store.deleteAll();
    // Nine calls give six reports: the second set of Gems to 7, the raise to 500 below 900 and the
    // second delete of Gems change nothing. "delete all" carries an empty key, hence the two
    // spaces before the dash.
    EXPECT_EQ(seen, (std::vector<std::string>{"set Gems 7", "raise Score3 900", "set RestLifeTimer 12.5",
                                              "set DateOfExit 2024-03-09 07:05:00", "delete Gems -",
                                              "delete all  -"}))
        << (withFile ? "with a file" : "in memory");
  }
}

TEST_F(SettingsStoreTest, ValueSurvivesProcessKilledWithoutClose) {
  // The second round skips the flush, so a set alone must put the value where a later process
  // finds it. Each round uses its own key, because both share one file and the first round's value
  // would otherwise satisfy the second.
  for (bool flushBeforeKill : {true, false}) {
    const std::string key = flushBeforeKill ? "flushed" : "written";
    // No store may be open in the parent at this point, since an SQLite connection must not be
    // carried across a fork. The one from the previous round has already gone out of scope.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SettingsStore store;
      store.open(file_);
      store.setInt(key, 77);
      if (flushBeforeKill) store.flush();
      // SIGKILL cannot be caught, so no destructor or exit handler gets a chance to save. The
      // _exit below is reached only if the kill fails, and then the WIFSIGNALED check stops the
      // test.
      kill(getpid(), SIGKILL);
      _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    SettingsStore store;
    ASSERT_TRUE(store.open(file_));
    EXPECT_EQ(store.getInt(key), 77) << key;
  }
}

TEST_F(SettingsStoreTest, DefaultsHasAndDelete) {
  SettingsStore store;
  ASSERT_TRUE(store.open(file_));
  EXPECT_EQ(store.getInt("missing"), 0);
  EXPECT_EQ(store.getInt("missing", 5), 5);
  EXPECT_EQ(store.getFloat("missing", 1.5f), 1.5f);
  EXPECT_EQ(store.getString("missing", "none"), "none");
  EXPECT_FALSE(store.has("missing"));

  store.setInt("a", 1);
  store.setString("b", "");
  EXPECT_TRUE(store.has("a"));
  EXPECT_TRUE(store.has("b"));
  store.deleteKey("a");
  store.deleteKey("never there");
  EXPECT_FALSE(store.has("a"));
  EXPECT_EQ(store.getInt("a", 9), 9);
  EXPECT_TRUE(store.has("b"));
  store.setInt("c", 3);
  store.deleteAll();
  EXPECT_FALSE(store.has("b"));
  EXPECT_FALSE(store.has("c"));
  EXPECT_TRUE(store.flush());
  EXPECT_TRUE(store.flush());  // nothing changed since

  // A value set after deleteAll must outlive it: the reopened file holds this key and none of the
  // deleted ones.
  store.setInt("after", 1);
  store.close();
  ASSERT_TRUE(store.open(file_));
  EXPECT_FALSE(store.has("a"));
  EXPECT_FALSE(store.has("b"));
  EXPECT_EQ(store.getInt("after"), 1);
}

TEST_F(SettingsStoreTest, GetterOfAnotherTypeReturnsDefaultAndLastSetWins) {
  SettingsStore store;
  ASSERT_TRUE(store.open(file_));
  store.setFloat("f", 2.5f);
  store.setString("s", "12");
  store.setInt("i", 7);
  // A getter never converts. The text "12" is not read as the number 12, and the integer 7 is not
  // read as a float; both give the caller's default.
  EXPECT_EQ(store.getInt("f", -1), -1);
  EXPECT_EQ(store.getInt("s", -1), -1);
  EXPECT_EQ(store.getFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(store.getString("i", "d"), "d");

  // Setting a key with another type replaces its type too, and the checks after reopening show
  // that the type is stored in the file along with the value.
  store.setString("i", "now text");
  store.close();
  ASSERT_TRUE(store.open(file_));
  EXPECT_EQ(store.getInt("i", -1), -1);
  EXPECT_EQ(store.getString("i"), "now text");
  EXPECT_EQ(store.getFloat("f"), 2.5f);
}

TEST_F(SettingsStoreTest, KeysAndValuesAreBoundNotSpliced) {
  // Quotes, SQL text, non-ASCII letters and placeholder signs would each break or alter a
  // statement put together from strings. The values end in a quote and a comment mark for the same
  // reason.
  const std::vector<std::string> keys = {
      "it's", "a\"b", "Robert'); DROP TABLE settings;--", "ключ", "🎈 balloon", "", "%s %n ?1 :x",
  };
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(file_));
    store.setInt("plain", 1);
    for (const auto& key : keys) store.setString(key, key + "'; --");
  }
  SettingsStore store;
  ASSERT_TRUE(store.open(file_));
  EXPECT_EQ(store.getInt("plain"), 1);
  for (const auto& key : keys) EXPECT_EQ(store.getString(key), key + "'; --") << key;
  store.deleteKey("it's");
  EXPECT_TRUE(store.has("a\"b"));
}

TEST_F(SettingsStoreTest, DamagedFileIsMovedAsideWithOneLineAndFreshStoreWorks) {
  struct Damage {
    const char* name;
    void (*apply)(const fs::path& file);
  };
  // The cases reach different depths: the first two spoil the start of the file, the third leaves
  // the header whole and spoils bytes 4096 to 8191, the fourth cuts the file in half, and the last
  // is a sound database whose settings table has other columns.
  const Damage damages[] = {
      {"garbage",
       [](const fs::path& file) { std::ofstream(file, std::ios::binary) << std::string(5000, 'x'); }},
      {"header zeroed", [](const fs::path& file) { writeBytes(file, std::string(100, '\0')); }},
      {"page overwritten", [](const fs::path& file) { writeBytes(file, std::string(4096, '\x5a'), 4096); }},
      {"truncated", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
      {"foreign schema",
       [](const fs::path& file) {
         fs::remove(file);
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE settings(name TEXT, amount INTEGER)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.name);
    // Starting from an empty folder keeps the count of damaged copies at one per case.
    fs::remove_all(dir_);
    {
      SettingsStore store;
      ASSERT_TRUE(store.open(file_));
      // 400 values of 40 characters make 16,000 bytes before keys and overhead, so the file
      // reaches well past the range that "page overwritten" hits and has content in the half that
      // "truncated" removes.
      for (int i = 0; i < 400; ++i) store.setString(fmt::format("key{}", i), std::string(40, 'v'));
    }
    damage.apply(file_);
    lines_.clear();

    SettingsStore store;
    // Opening still succeeds: the damaged file is moved aside and a new one takes its place, so
    // the player can go on saving.
    EXPECT_TRUE(store.open(file_));
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("damaged"), std::string::npos) << lines_[0];
    EXPECT_EQ(lines_[0].find('\n'), std::string::npos) << lines_[0];
    EXPECT_EQ(damagedCopies(file_.parent_path()).size(), 1u);
    store.setInt("fresh", 3);
    store.close();
    ASSERT_TRUE(store.open(file_));
    EXPECT_EQ(store.getInt("fresh"), 3);
    EXPECT_FALSE(store.has("key1"));
    // Reopening the replacement file adds no line, so it was not taken for damaged in turn.
    EXPECT_EQ(lines_.size(), 1u);
  }
}

// Another process holds the write lock (a second copy of the game, a backup tool).
class HeldLock {
 public:
  // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
  // write. SQLite locks out other connections even within one process, so no second process is
  // needed. Check ok() before relying on the lock.
  explicit HeldLock(const fs::path& file) {
    sqlite3_open(file.c_str(), &db_);
    ok_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~HeldLock() { release(); }
  bool ok() const { return ok_; }
  // May be called by hand and again by the destructor: db_ is null the second time, and
  // sqlite3_close accepts null.
  void release() {
    if (db_) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
  bool ok_ = false;
};

// Counts lines, not occurrences: a line holding the text twice counts once.
int countContaining(const std::vector<std::string>& lines, std::string_view text) {
  return static_cast<int>(std::count_if(
      lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

TEST_F(SettingsStoreTest, ChangesThatCouldNotBeWrittenReachTheFileOnceItIsFree) {
  SettingsStore store;
  ASSERT_TRUE(store.open(file_));
  store.setInt("Gems", 10);
  store.setInt("Level.001.StarsCount", 1);
  // Puts 10 and 1 into the file before the lock is taken, so the values read at the end can only
  // come from changes made under the lock.
  ASSERT_TRUE(store.flush());
  HeldLock other(file_);
  ASSERT_TRUE(other.ok());
  store.setInt("Level.001.StarsCount", 3);
  store.deleteKey("Gems");
  store.setInt("Level.001.StarsCount", 3);  // the same value again is not taken as saved
  EXPECT_EQ(store.getInt("Level.001.StarsCount"), 3) << "the game sees its change at once";
  EXPECT_EQ(countContaining(lines_, "failed (database is locked"), 1)
      << "one line for the failure, not one per write";
  EXPECT_FALSE(store.flush()) << "a flush reports what could not reach the file";
  other.release();
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(countContaining(lines_, "saving works again"), 1);
  store.close();

  SettingsStore reopened;
  ASSERT_TRUE(reopened.open(file_));
  EXPECT_EQ(reopened.getInt("Level.001.StarsCount"), 3);
  // A delete made under the lock has to be remembered like a set; otherwise the 10 flushed earlier
  // would come back.
  EXPECT_FALSE(reopened.has("Gems"));
}

TEST_F(SettingsStoreTest, ALockHeldUntilQuittingIsNamedInOneLineAndLosesNothingFlushed) {
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(file_));
    store.setInt("Level.002.StarsCount", 2);
    ASSERT_TRUE(store.flush());
    // Declared after the store and so destroyed before it, but still held during the close below,
    // which therefore can never write.
    HeldLock other(file_);
    ASSERT_TRUE(other.ok());
    store.raiseInt("Score2", 4500);
    store.setString("DateOfExit", "now");
    // Drops what the refused writes logged, so that the count below covers close alone.
    lines_.clear();
    // The argument limits how long close keeps trying; without a limit a lock that is never
    // released could hold up quitting.
    store.close(std::chrono::milliseconds(300));
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("2 change(s) could not be saved before quitting (database is locked"),
              std::string::npos)
        << lines_[0];
    // Score2 was changed first but is named second, so the message does not follow the order of
    // the changes.
    EXPECT_NE(lines_[0].find("\"DateOfExit\", \"Score2\""), std::string::npos) << lines_[0];
  }
  SettingsStore reopened;
  ASSERT_TRUE(reopened.open(file_));
  EXPECT_EQ(reopened.getInt("Level.002.StarsCount"), 2) << "what was flushed before the lock stays";
  EXPECT_FALSE(reopened.has("Score2"));
}

TEST_F(SettingsStoreTest, FallsBackToMemoryWhenNoFileCanBeMade) {
  fs::create_directories(dir_);
  // A regular file where a folder is needed makes creation fail for every user, including root,
  // whom permissions would not stop.
  std::ofstream(dir_ / "plain-file") << "not a folder";
  SettingsStore store;
  EXPECT_FALSE(store.open(dir_ / "plain-file" / "settings.db"));
  EXPECT_FALSE(store.isPersistent());
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_NE(lines_[0].find("playing on with the values in memory"), std::string::npos) << lines_[0];
  store.setInt("kept", 2);
  EXPECT_EQ(store.getInt("kept"), 2);
  EXPECT_FALSE(store.flush()) << "the change has not reached a file";
  EXPECT_EQ(lines_.size(), 1u) << "retrying says nothing new";
  store.close(std::chrono::milliseconds(0));
}

// The -shm set-up fails (here its name leads nowhere), as with an injected ENOSPC or EIO:
// the store plays on in memory and opens the file at the next change once it can.
TEST_F(SettingsStoreTest, AFailedOpenIsRetriedAtTheNextChangeAndKeepsTheFilesValues) {
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(file_));
    store.setInt("Level.001.StarsCount", 3);
    store.setInt("Gems", 40);
  }
  const fs::path shm = file_.string() + "-shm";
  // The link's target folder does not exist, so SQLite cannot create the file through it.
  // create_symlink throws if the name is taken, which is why the store above has to be closed
  // first.
  fs::create_symlink(dir_ / "no-such-folder" / "shm", shm);
  SettingsStore store;
  EXPECT_FALSE(store.open(file_));
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_NE(lines_[0].find("cannot use settings file"), std::string::npos) << lines_[0];
  EXPECT_TRUE(damagedCopies(file_.parent_path()).empty()) << "a file that cannot be opened is not damaged";
  store.setInt("Gems", 55);
  store.setInt("Level.002.StarsCount", 1);
  EXPECT_FALSE(store.flush());

  // Removes the link itself; the database was never touched.
  fs::remove(shm);
  store.setInt("Lifes", 4);  // the next change opens the file
  EXPECT_TRUE(store.isPersistent());
  EXPECT_EQ(countContaining(lines_, "can be used again"), 1);
  EXPECT_EQ(store.getInt("Level.001.StarsCount"), 3) << "the file's values come back";
  // The file still says 40 for Gems, but the 55 set while it was out of reach wins. Keys not
  // changed meanwhile, such as Level.001.StarsCount, take the file's value.
  EXPECT_EQ(store.getInt("Gems"), 55) << "a value changed meanwhile keeps the change";
  EXPECT_TRUE(store.flush());
  store.close();

  SettingsStore reopened;
  ASSERT_TRUE(reopened.open(file_));
  EXPECT_EQ(reopened.getInt("Level.001.StarsCount"), 3);
  EXPECT_EQ(reopened.getInt("Level.002.StarsCount"), 1);
  EXPECT_EQ(reopened.getInt("Gems"), 55);
  EXPECT_EQ(reopened.getInt("Lifes"), 4);
}

std::string fileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A file that is intact but out of reach (no permission, or owned by root after one run with sudo):
// it is left as it is, the player is told once, and what can still be read is shown.
TEST_F(SettingsStoreTest, AnIntactFileThatCannotBeOpenedIsLeftAlone) {
  struct Case {
    const char* name;
    fs::perms perms;
    bool readable;
  };
  for (const Case& c : {Case{"no permission", fs::perms::none, false},
                        Case{"read only for this user",
                             fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, true}}) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    {
      SettingsStore store;
      ASSERT_TRUE(store.open(file_));
      store.setInt("Level.001.StarsCount", 3);
    }
    const std::string before = fileBytes(file_);
    // The folder stays open to everyone, so only the file itself is out of reach.
    fs::permissions(file_.parent_path(), fs::perms::all);
    fs::permissions(file_, c.perms);
    // Giving up root cannot be undone, so it happens in a child. Its exit code is the result: 0
    // for success, 9 to 13 for the step that went wrong.
    const ChildResult run = runInChild(
        [&] {
          // Root reads every file; the player whose file it is not is "nobody".
          if (geteuid() == 0 && setuid(65534) != 0) return 9;
          std::vector<std::string> seen;
          log::ScopedSink sink(
              [&](log::Level, std::string_view, std::string_view m) { seen.emplace_back(m); });
          SettingsStore store;
          if (store.open(file_)) return 10;
          if (seen.size() != 1 || seen[0].find("cannot use settings file") == std::string::npos) return 11;
          // open returned false in both cases, yet a file that can be read must still supply its
          // values: false means that nothing can be saved, not that the store is empty.
          if (c.readable && store.getInt("Level.001.StarsCount") != 3) return 12;
          store.setInt("Gems", 1);
          // The new value is visible in memory while flush admits that it is not in the file.
          if (store.getInt("Gems") != 1 || store.flush()) return 13;
          store.close(std::chrono::milliseconds(0));
          return 0;
        },
        std::chrono::seconds(30));
    // Gives the owner access again, so that the bytes can be compared and the parent can open the
    // file normally.
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(run.exited && run.code == 0) << "child step " << run.code << " " << run.output;
    EXPECT_EQ(fileBytes(file_), before) << "the file is left as it was";
    EXPECT_TRUE(damagedCopies(file_.parent_path()).empty());
    SettingsStore store;
    ASSERT_TRUE(store.open(file_));
    EXPECT_EQ(store.getInt("Level.001.StarsCount"), 3);
  }
}

TEST_F(SettingsStoreTest, TwoCopiesOfTheGameKeepTheBestScoreAndTheSecondIsTold) {
  // Two stores in one process stand for two running copies; only the one that opens second reports
  // sharing.
  SettingsStore first;
  ASSERT_TRUE(first.open(file_));
  EXPECT_FALSE(first.sharedWithAnotherCopy());
  SettingsStore second;
  ASSERT_TRUE(second.open(file_));
  EXPECT_TRUE(second.sharedWithAnotherCopy());
  EXPECT_EQ(countContaining(lines_, "another copy of the game is using"), 1);

  first.raiseInt("Score7", 5000);
  first.raiseInt("Level.007.StarsCount", 3);
  // The second copy loaded before the first one's win and plays worse.
  second.raiseInt("Score7", 3000);
  second.raiseInt("Level.007.StarsCount", 1);
  // The raise to 3000 has to be compared with the file's 5000, not with what the second store
  // loaded before the first one's win.
  EXPECT_EQ(second.getInt("Score7"), 5000) << "the store hands back the best of both";
  first.raiseInt("Score7", 4000);  // never lowers, also within one copy
  EXPECT_EQ(first.getInt("Score7"), 5000);
  first.setInt("Gems", 10);
  second.setInt("Gems", 20);
  EXPECT_TRUE(first.flush());
  EXPECT_TRUE(second.flush());
  first.close();
  second.close();

  SettingsStore reopened;
  ASSERT_TRUE(reopened.open(file_));
  EXPECT_FALSE(reopened.sharedWithAnotherCopy()) << "the lock went with them";
  EXPECT_EQ(reopened.getInt("Score7"), 5000);
  EXPECT_EQ(reopened.getInt("Level.007.StarsCount"), 3);
  EXPECT_EQ(reopened.getInt("Gems"), 20) << "other values: the last one written wins";
}

TEST_F(SettingsStoreTest, RaiseAfterAnUnsavedSetEndsAtTheRaisedValue) {
  SettingsStore store;
  ASSERT_TRUE(store.open(file_));
  store.setString("Score1", "not a number");
  store.raiseInt("Score1", 100);  // text counts as lower
  EXPECT_EQ(store.getInt("Score1"), 100);
  {
    HeldLock other(file_);
    store.setInt("Score1", 50);
    // The file still holds 100. Replaying only the raise would compare 70 with 100 and keep 100,
    // so the unsaved set to 50 has to count first; the raise then lifts 50 to 70.
    store.raiseInt("Score1", 70);
  }
  EXPECT_TRUE(store.flush());
  store.close();
  SettingsStore reopened;
  ASSERT_TRUE(reopened.open(file_));
  EXPECT_EQ(reopened.getInt("Score1"), 70);
}

// ulimit -f: past the limit a write fails with EFBIG instead of killing the game with SIGXFSZ.
TEST_F(SettingsStoreTest, AFileSizeLimitIsLikeAFullDisk) {
  const ChildResult run = runInChild(
      [&] {
        // Must come before the limit is lowered, because the signal's default action ends the
        // process.
        ignoreFileSizeSignal();
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit drops, to 64 KiB. Keeping the hard limit is what lets an ordinary
        // process raise the soft one again further down.
        const rlimit small{64 * 1024, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
        std::vector<std::string> seen;
        log::ScopedSink sink([&](log::Level, std::string_view, std::string_view m) { seen.emplace_back(m); });
        SettingsStore store;
        if (!store.open(file_)) return 10;
        // 200 values of 1000 characters are 200,000 bytes. The limit applies per file, but even a
        // database and a journal of 65,536 bytes each could not hold them.
        for (int i = 0; i < 200; ++i) store.setString(fmt::format("key{}", i), std::string(1000, 'v'));
        if (store.getString("key199").size() != 1000 || store.flush()) return 11;
        if (countContaining(seen, "failed") != 1) return 12;
        // Stands for space being freed: the next flush must write everything still waiting and say
        // so once.
        setrlimit(RLIMIT_FSIZE, &limit);
        if (!store.flush() || countContaining(seen, "saving works again") != 1) return 13;
        store.close();
        return 0;
      },
      std::chrono::seconds(60));
  ASSERT_TRUE(run.exited) << "killed by signal " << run.signal;
  EXPECT_EQ(run.code, 0) << run.output;
  SettingsStore store;
  ASSERT_TRUE(store.open(file_));
  EXPECT_EQ(store.getString("key0").size(), 1000u);
  // The last key was set long after the limit was reached, so finding it here shows that the
  // waiting changes were written, not just the early ones.
  EXPECT_EQ(store.getString("key199").size(), 1000u);
}

}  // namespace
}  // namespace engine
