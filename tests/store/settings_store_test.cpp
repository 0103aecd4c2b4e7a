#include "engine/store/settings_store.h"

#include "engine/platform/log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, and every log line the test caused.
class SettingsStoreTest : public ::testing::Test {
 protected:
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
  log::ScopedSink sink_{[this](log::Level, std::string_view tag, std::string_view message) {
    lines_.push_back(fmt::format("{}: {}", tag, message));
  }};
};

std::vector<fs::path> damagedCopies(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".damaged-") != std::string::npos)
      found.push_back(entry.path());
  }
  return found;
}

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

TEST_F(SettingsStoreTest, ValueSurvivesProcessKilledWithoutClose) {
  for (bool flushBeforeKill : {true, false}) {
    const std::string key = flushBeforeKill ? "flushed" : "written";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SettingsStore store;
      store.open(file_);
      store.setInt(key, 77);
      if (flushBeforeKill) store.flush();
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
  EXPECT_EQ(store.getInt("f", -1), -1);
  EXPECT_EQ(store.getInt("s", -1), -1);
  EXPECT_EQ(store.getFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(store.getString("i", "d"), "d");

  store.setString("i", "now text");
  store.close();
  ASSERT_TRUE(store.open(file_));
  EXPECT_EQ(store.getInt("i", -1), -1);
  EXPECT_EQ(store.getString("i"), "now text");
  EXPECT_EQ(store.getFloat("f"), 2.5f);
}

TEST_F(SettingsStoreTest, KeysAndValuesAreBoundNotSpliced) {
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
    fs::remove_all(dir_);
    {
      SettingsStore store;
      ASSERT_TRUE(store.open(file_));
      for (int i = 0; i < 400; ++i) store.setString(fmt::format("key{}", i), std::string(40, 'v'));
    }
    damage.apply(file_);
    lines_.clear();

    SettingsStore store;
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
    EXPECT_EQ(lines_.size(), 1u);
  }
}

TEST_F(SettingsStoreTest, ChangesThatCouldNotBeWrittenReachTheFileOnceItIsFree) {
  SettingsStore store;
  ASSERT_TRUE(store.open(file_));
  store.setInt("Gems", 10);
  store.setInt("Level.001.StarsCount", 1);
  // Another process holds the write lock: writes fail after the store's busy wait.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.setInt("Level.001.StarsCount", 3);
  store.deleteKey("Gems");
  store.setInt("Level.001.StarsCount", 3);  // the same value again is not taken as saved
  EXPECT_EQ(lines_.size(), 1u) << "one line for the failure, not one per write";
  EXPECT_FALSE(store.flush()) << "a flush reports what could not reach the file";
  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_TRUE(store.flush());
  store.close();

  SettingsStore reopened;
  ASSERT_TRUE(reopened.open(file_));
  EXPECT_EQ(reopened.getInt("Level.001.StarsCount"), 3);
  EXPECT_FALSE(reopened.has("Gems"));
}

TEST_F(SettingsStoreTest, FallsBackToMemoryWhenNoFileCanBeMade) {
  fs::create_directories(dir_);
  std::ofstream(dir_ / "plain-file") << "not a folder";
  SettingsStore store;
  EXPECT_FALSE(store.open(dir_ / "plain-file" / "settings.db"));
  EXPECT_FALSE(store.isPersistent());
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_NE(lines_[0].find("in-memory"), std::string::npos) << lines_[0];
  store.setInt("kept", 2);
  EXPECT_EQ(store.getInt("kept"), 2);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(lines_.size(), 1u);
}

}  // namespace
}  // namespace engine
