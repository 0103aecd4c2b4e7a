#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The game's key-value settings: int, float and string values by key, kept in one SQLite file (WAL).
///
/// Every set is written at once as one upsert in its own transaction with synchronous=NORMAL, which
/// survives a killed process; `flush()` checkpoints the log so the values also survive a power cut.
/// Reads come from an in-memory copy and never touch SQLite.
///
/// Types work like a phone's preferences: a key holds one value of one type, the last set wins, and a
/// getter asked for another type than the stored one returns its default (an int is not read as a
/// float, a float not as an int, a number not as a string and back).
///
/// A damaged file (not a database, corrupt pages, failing `PRAGMA quick_check`, foreign schema,
/// unreadable) is moved aside with its -wal and -shm to "<name>.damaged-<yyyyMMdd-HHmmss>" with one
/// log line, and a fresh file is started. When no file can be made at all the store runs in memory
/// only, again with one log line. No call ever throws or crashes on a bad file.
///
/// Main thread only.
class SettingsStore final {
 public:
  /// An empty store in memory; `open` attaches it to a file.
  SettingsStore();
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  /// Opens (or creates, with its folders) the database file and loads every value. Drops whatever
  /// the store held before. Returns true when backed by a file, false when it fell back to memory.
  bool open(const std::filesystem::path& file);
  /// Flushes and closes the file; the store is then empty and in memory.
  void close();
  /// True while values are written to a file.
  bool isPersistent() const { return db_ != nullptr; }

  int getInt(std::string_view key, int defaultValue = 0) const;
  void setInt(std::string_view key, int value);
  float getFloat(std::string_view key, float defaultValue = 0.0f) const;
  void setFloat(std::string_view key, float value);
  std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
  void setString(std::string_view key, std::string_view value);

  /// True when the key holds a value of any type.
  bool has(std::string_view key) const;
  /// Every key that holds a value, in ascending order.
  std::vector<std::string> keys() const;
  void deleteKey(std::string_view key);
  void deleteAll();

  /// Makes every written value durable (a WAL checkpoint), first retrying changes whose write
  /// failed. Does nothing when nothing changed since the last flush. Returns false while some
  /// change could not reach the file or the checkpoint could not run.
  bool flush();

 private:
  using Value = std::variant<int, float, std::string>;

  bool openFile(const std::filesystem::path& file, std::string& problem, bool& damaged);
  bool prepareStatements(std::string& problem);
  bool loadAll(std::string& problem);
  void closeDatabase();
  void set(std::string_view key, Value value);
  bool writeValue(std::string_view key, const Value& value);
  bool removeValue(std::string_view key);
  void save(const std::string& key);
  void retryUnsaved();
  bool runStatement(sqlite3_stmt* statement);
  void reportWriteFailure(std::string_view what);
  const Value* find(std::string_view key) const;

  std::map<std::string, Value, std::less<>> values_;
  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  bool dirty_ = false;
  bool writeFailureLogged_ = false;
  /// Keys whose last change has not reached the file yet (a value, or a deletion).
  std::set<std::string, std::less<>> unsaved_;
};

}  // namespace engine
