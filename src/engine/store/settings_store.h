#pragma once

#include "engine/store/instance_lock.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class WalCheckpointer;

/// The game's key-value settings: int, float and string values by key, kept in one SQLite file (WAL).
///
/// Every change is written at once as one upsert in its own transaction with synchronous=NORMAL, which
/// survives a killed process; `flush()` then has the log copied into the file on a thread of its own,
/// so the values also survive a power cut. Reads come from an in-memory copy and never touch SQLite.
/// In a browser the file lives in memory and the page copies it whole to IndexedDB after each write
/// (`onWritten`); there the journal stays in memory too and no thread is started (`Journal::Memory`).
///
/// A write never waits for another process: when the file is locked (another copy of the game, a
/// backup tool), busy, full or past the file-size limit, the change stays in memory and is tried again
/// with every later change, at each flush and, for a bounded time, at `close()`. One log line says
/// when saving stopped, one when it works again, and at `close()` one names what could not be saved.
///
/// Types work like a phone's preferences: a key holds one value of one type, the last set wins, and a
/// getter asked for another type than the stored one returns its default (an int is not read as a
/// float, a float not as an int, a number not as a string and back).
///
/// Opening tells two troubles apart:
/// - a damaged file (not a database, corrupt pages, failing `PRAGMA quick_check`, foreign schema) is
///   moved aside with its -wal and -shm to "<name>.damaged-<yyyyMMdd-HHmmss>" with one log line, and
///   a fresh file is started;
/// - a file that cannot be opened or written (no permission, owned by another user, an I/O error, a
///   full disk, a lock) is left alone: one log line, the values it still lets us read are loaded, and
///   the store runs in memory, opening the file again at the next change and at each flush. Once that
///   works, the file's values are taken for every key not changed meanwhile, and the changes are saved.
///
/// Two copies of the game on one data folder are noticed (a lock file beside it) and told in one line;
/// both go on, and values set with `raiseInt` stay the best of both in the file itself.
///
/// No call ever throws or crashes on a bad file. Main thread only.
class SettingsStore final {
 public:
  /// How long `close()` keeps trying to save changes that could not be written yet.
  static constexpr std::chrono::milliseconds kClosePatience{2000};

  /// How a transaction is made safe. Wal: a log beside the file, copied into it by a checkpoint
  /// thread (a disk). Memory: the rollback journal stays in memory and nothing runs beside the
  /// store, for a file system in memory whose copy elsewhere is made whole after each write (a
  /// browser's IndexedDB), where a log or journal file would only be copied out with it.
  enum class Journal { Wal, Memory };

  /// An empty store in memory; `open` attaches it to a file.
  SettingsStore();
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  /// Opens (or creates, with its folders) the database file and loads every value. Drops whatever
  /// the store held before. Returns true when backed by the file, false when it runs in memory for
  /// now (see above).
  bool open(const std::filesystem::path& file, Journal journal = Journal::Wal);
  /// Saves what it can, trying changes that could not be written for up to `patience`, then names in
  /// one log line whatever is still unsaved, checkpoints and closes the file. The store is then empty
  /// and in memory.
  void close(std::chrono::milliseconds patience = kClosePatience);
  /// True while values are written to a file.
  bool isPersistent() const { return db_ != nullptr; }
  /// True when `open` found another copy of the game using the same file.
  bool sharedWithAnotherCopy() const { return shared_; }

  int getInt(std::string_view key, int defaultValue = 0) const;
  void setInt(std::string_view key, int value);
  /// Keeps the higher of the stored and the given value, for best values (stars, best scores): in
  /// memory, and in the file with one statement, so another copy of the game writing the same key
  /// cannot lower it. A stored value that is not an int counts as lower.
  void raiseInt(std::string_view key, int value);
  float getFloat(std::string_view key, float defaultValue = 0.0f) const;
  void setFloat(std::string_view key, float value);
  std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
  void setString(std::string_view key, std::string_view value);

  /// One value for `apply`: set as given, or with `raise` kept at the higher of it and the stored int
  /// (as `raiseInt` does).
  struct Write {
    std::string key;
    std::variant<int, float, std::string> value;
    bool raise = false;
  };
  /// Writes every value in one transaction of the file, or none of them: when the file cannot take
  /// them all now (not open, locked, full, a write refused, changes of earlier calls still waiting),
  /// false with the reason in `problem`, and nothing changed in memory or in the file. A store that
  /// never had a file sets them in memory.
  bool apply(const std::vector<Write>& writes, std::string& problem);

  /// True when the key holds a value of any type.
  bool has(std::string_view key) const;
  /// Every key that holds a value, in ascending order.
  std::vector<std::string> keys() const;
  void deleteKey(std::string_view key);
  void deleteAll();

  /// Retries changes whose write failed, then has the log copied into the file in the background
  /// (values written before are then safe from a power cut too). Never waits for a lock. Returns true
  /// when every change so far is in the file (safe from a killed process), false while some change
  /// could not reach it (or the store was meant to have a file and has none yet). An in-memory store
  /// that was never opened returns true.
  bool flush();

  /// Called right after a change reached the file (it then survives a killed process), with its key.
  /// For tests and tools; empty by default.
  using SavedHook = std::function<void(std::string_view key)>;
  void onSaved(SavedHook hook) { savedHook_ = std::move(hook); }
  /// Called once after one or more changes reached the file, when the call that made them is done
  /// writing (a browser then copies the file out). Empty by default.
  void onWritten(std::function<void()> hook) { writtenHook_ = std::move(hook); }

  /// A value as stored: an int, a float or a string.
  using Value = std::variant<int, float, std::string>;
  /// What a change did to the values in memory.
  enum class Edit { Set, Raise, Delete, DeleteAll };
  /// Called for every change that altered a value in memory, as it is made and whether or not it
  /// reaches the file: `value` is the new value of `key` (null for Delete and DeleteAll, when the key
  /// is empty), so a listener can make the same change elsewhere (a second browser tab hands its
  /// changes to the tab that keeps the progress). Empty by default.
  using EditHook = std::function<void(Edit edit, std::string_view key, const Value* value)>;
  void onEdit(EditHook hook) { editHook_ = std::move(hook); }

 private:
  /// How a change not yet in the file is to be written.
  enum class Change { Set, Raise, Delete };
  enum class OpenResult { Ok, Damaged, Unavailable };

  bool connect(bool firstTime);
  /// Opens the file into db_ and loads its values (all of them at the first open; merged with the
  /// changes kept meanwhile at a later one). SQLite codes come back as Damaged or Unavailable.
  OpenResult openFile(const std::filesystem::path& file, std::string& problem, bool firstTime);
  int prepareStatements(std::string& problem);
  int loadAll(sqlite3* db, std::map<std::string, Value, std::less<>>& into, std::string& problem) const;
  void loadReadOnly();
  void takeFileValues(std::map<std::string, Value, std::less<>> fileValues);
  void closeDatabase();
  void set(std::string_view key, Value value, Change change);
  void saveUnsaved();
  /// True when anything reached the file.
  bool writeUnsaved();
  bool writeChange(const std::string& key, Change change);
  /// Runs the upsert (or the raise) of one value; SQLITE_DONE when it went in, with the stored value in
  /// `stored` (the best of both copies of the game for a raise).
  int writeValue(std::string_view key, Value& stored, bool raise);
  bool applyInTransaction(const std::vector<Write>& writes, std::vector<Value>& stored, std::string& problem);
  bool runStatement(sqlite3_stmt* statement);
  void reportWriteFailure(std::string_view what);
  void reportUnsavedAtClose();
  const Value* find(std::string_view key) const;

  std::map<std::string, Value, std::less<>> values_;
  std::filesystem::path file_;
  /// A file was asked for and is not open yet: every change and flush tries to open it again.
  bool wantFile_ = false;
  bool shared_ = false;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* raise_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  /// Changes whose last write has not reached the file yet, by key.
  std::map<std::string, Change, std::less<>> unsaved_;
  bool deleteAllUnsaved_ = false;
  bool dirty_ = false;
  /// The last write failed and said so; cleared (with a line) once writes work again.
  bool failing_ = false;
  std::string lastProblem_;
  InstanceLock lock_;
  Journal journal_ = Journal::Wal;
  std::unique_ptr<WalCheckpointer> checkpointer_;
  SavedHook savedHook_;
  std::function<void()> writtenHook_;
  EditHook editHook_;
};

}  // namespace engine
