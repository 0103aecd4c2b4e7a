/*
 * Keeps typed settings in an in-memory map and mirrors them to an SQLite table. Reads touch only
 * the map; a setter changes the map first, notes the key in `unsaved_`, then calls `saveUnsaved`,
 * which reopens the file if needed and writes what waits. A change leaves `unsaved_` only once the
 * file has taken it, so a failed write is tried again at the next change, flush or close. `apply`
 * is the exception: it commits a batch to the file first and touches the map afterwards. `open`
 * must come first for anything to reach a file; without it the store works in memory alone.
 */
#include "engine/store/settings_store.h"

#include "engine/platform/log.h"
#include "engine/store/damaged_file.h"
#include "engine/store/wal_checkpointer.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <system_error>
#include <thread>

namespace engine {
namespace {

constexpr std::string_view kTag = "store";

// A write waits this long for a lock held a moment (a checkpoint); a longer hold is tried again later,
// so a frame is never held up by another process.
constexpr int kWriteWaitMs = 2;
// At start-up no frame is running yet; at close the game is ending.
constexpr int kStartWaitMs = 250;
constexpr int kCloseWaitMs = 100;
// The pause between attempts while `close` still has patience left.
constexpr auto kCloseRetryEvery = std::chrono::milliseconds(50);
// The log is cut back to this size once it has been copied into the file.
constexpr const char* kJournalSizeLimit = "PRAGMA journal_size_limit=1048576";

// The value column has no declared type, so SQLite returns each value in the storage class it was
// written in. A float 3.0 stays a REAL and does not turn into an integer, which the type-strict
// getters and the typeof test in kRaise rely on.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO settings(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
// One statement, so two copies of the game can only ever raise the stored value.
constexpr const char* kRaise =
    "INSERT INTO settings(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
    "CASE WHEN typeof(value) = 'integer' AND value >= excluded.value THEN value ELSE excluded.value END "
    "RETURNING value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM settings";
constexpr const char* kSelectAll = "SELECT key, value FROM settings";

// Codes that say the file itself is bad, as opposed to permissions, the disk or another process.
bool isDamage(int code) {
  // The low byte of an extended code is its primary code. SQLITE_IOERR_SHORT_READ is 522, whose
  // low byte is 10, the general I/O error, so it has to be compared whole: other I/O errors do not
  // mean damage.
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT ||
         code == SQLITE_IOERR_SHORT_READ;
}

std::string describe(sqlite3* db, int code) {
  // The connection's own message is more exact; without a connection only the general text for the
  // code is left.
  const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  return fmt::format("{} (code {})", message, code);
}

// Runs a statement and hands back the text of its first row's first column.
int firstText(sqlite3* db, const char* sql, std::string& text) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
      const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      // A NULL column gives a null pointer and zero bytes, which becomes an empty string.
      text.assign(chars ? chars : "", static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
      rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
      text.clear();
      rc = SQLITE_OK;
    }
  }
  // Finalizing a null statement does nothing, so a failed prepare may come through here too.
  sqlite3_finalize(statement);
  return rc;
}

// quick_check reports span lines; the log keeps one line per event.
std::string oneLine(std::string text) {
  // Counted in bytes: a 500-byte report becomes 200 bytes plus the three dots.
  constexpr size_t kLimit = 200;
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  if (text.size() > kLimit) text = text.substr(0, kLimit) + "...";
  return text;
}

// SQLITE_STATIC means SQLite keeps the pointer and makes no copy, so the text must stay alive and
// unchanged until the statement has been stepped and its bindings cleared.
void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::~SettingsStore() {
  close();
}

// False means only that the file is out of reach: the store is usable either way, and its changes
// wait in memory. A lock held elsewhere gives a warning and does not stop the opening.
bool SettingsStore::open(const std::filesystem::path& file, Journal journal) {
  // Comes before the members are set, because closing saves the previous file's changes and then
  // clears `file_` and `journal_`.
  close();
  file_ = file;
  journal_ = journal;
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  if (lock_.acquire(file) == InstanceLock::Result::HeldElsewhere) {
    shared_ = true;
    log::warn(kTag,
              "another copy of the game is using '{}': stars and best scores stay the best of both, for "
              "other values the last one written wins",
              file.string());
  }
  return connect(true);
}

// Opens `file_`, replacing a damaged file with a fresh one once. With `firstTime` false it is a
// quiet retry from `saveUnsaved`: failure is not logged again, and the loaded values are merged
// with the changes made meanwhile.
bool SettingsStore::connect(bool firstTime) {
  std::string problem;
  OpenResult result = openFile(file_, problem, firstTime);
  if (result == OpenResult::Damaged) {
    // The connection to the damaged file has to be gone before the file is renamed and `db_` is
    // used for the fresh one.
    closeDatabase();
    std::error_code moveError;
    if (auto aside = moveDamagedFileAside(file_, moveError)) {
      std::string freshProblem;
      result = openFile(file_, freshProblem, firstTime);
      if (result == OpenResult::Ok) {
        log::warn(kTag, "settings file '{}' is damaged ({}); moved aside to '{}', starting fresh",
                  file_.string(), problem, aside->string());
      } else {
        problem =
            fmt::format("it was damaged ({}) and moved aside to '{}', and a fresh one cannot be made: {}",
                        problem, aside->string(), freshProblem);
        result = OpenResult::Unavailable;
      }
    } else {
      problem += fmt::format("; it is damaged, and moving it aside failed: {}", moveError.message());
      result = OpenResult::Unavailable;
    }
  }
  if (result == OpenResult::Ok) {
    wantFile_ = false;
    if (journal_ == Journal::Wal) checkpointer_ = std::make_unique<WalCheckpointer>(file_);
    if (!firstTime)
      log::info(kTag, "settings file '{}' can be used again; saving the changes kept meanwhile",
                file_.string());
    return true;
  }
  // `openFile` can fail with the connection already open. `db_` must be null again, since that is
  // what makes `saveUnsaved` try to connect and keeps writes away from unprepared statements.
  closeDatabase();
  lastProblem_ = problem;
  // From here on the setters queue their changes although there is no connection.
  wantFile_ = true;
  if (firstTime) {
    // The file is left as it is: it may be perfectly fine, only out of reach for now.
    log::error(kTag,
               "cannot use settings file '{}' ({}); playing on with the values in memory, which are saved as "
               "soon as the file can be opened",
               file_.string(), problem);
    // Done only the first time; on a later retry the map holds newer values that this would
    // overwrite.
    loadReadOnly();
  }
  return false;
}

// Opens, checks and loads the file. On any result but Ok the connection may be left open for the
// caller to close, and the map is untouched.
SettingsStore::OpenResult SettingsStore::openFile(const std::filesystem::path& file, std::string& problem,
                                                  bool firstTime) {
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (error) {
    problem = fmt::format("cannot create folder '{}': {}", file.parent_path().string(), error.message());
    return OpenResult::Unavailable;
  }
  // Failing to open says nothing about the file's contents: it is never taken for damage.
  int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    problem = describe(db_, rc);
    return OpenResult::Unavailable;
  }
  // Switched on before the first statement runs, as `isDamage` needs the extended code to
  // recognise a short read.
  sqlite3_extended_result_codes(db_, 1);
  // A retry runs inside an ordinary setter call, so it gets only the short wait; the first opening
  // gets the long one until the end of this method.
  sqlite3_busy_timeout(db_, firstTime ? kStartWaitMs : kWriteWaitMs);
  // SQLite falls back to reading only when it may not write (a file owned by another user).
  if (sqlite3_db_readonly(db_, "main") == 1) {
    problem = "the file may be read but not written";
    return OpenResult::Unavailable;
  }
  const auto fromCode = [&](int code) {
    problem = describe(db_, code);
    return isDamage(code) ? OpenResult::Damaged : OpenResult::Unavailable;
  };

  std::string result;
  const bool wal = journal_ == Journal::Wal;
  rc = firstText(db_, wal ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=MEMORY", result);
  if (rc != SQLITE_OK) return fromCode(rc);
  if (result != (wal ? "wal" : "memory")) {
    problem =
        fmt::format("cannot switch to {} (journal mode '{}')", wal ? "WAL" : "a journal in memory", result);
    return OpenResult::Unavailable;
  }
  // A sound file gives the single row "ok"; otherwise the first row names a problem, and that one
  // is enough.
  rc = firstText(db_, "PRAGMA quick_check", result);
  if (rc != SQLITE_OK) return fromCode(rc);
  if (result != "ok") {
    problem = fmt::format("quick_check: {}", oneLine(result));
    return OpenResult::Damaged;
  }
  // In WAL mode this skips a sync at each commit: a power cut may lose the latest changes but does
  // not corrupt the file.
  rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kJournalSizeLimit, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fromCode(rc);
  // Has to follow the table's creation, because SQLite compiles the statements against the
  // existing columns and key.
  rc = prepareStatements(problem);
  // A plain SQL error here means the table is there but is not ours (other columns, no key).
  if (rc != SQLITE_OK)
    return (rc & 0xff) == SQLITE_ERROR || isDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
  // Loaded into a local map, so a read that fails halfway leaves `values_` as it was.
  std::map<std::string, Value, std::less<>> loaded;
  rc = loadAll(db_, loaded, problem);
  if (rc != SQLITE_OK) return isDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
  if (firstTime) {
    values_ = std::move(loaded);
  } else {
    takeFileValues(std::move(loaded));
  }
  sqlite3_busy_timeout(db_, kWriteWaitMs);
  return OpenResult::Ok;
}

// Stops at the first failure; statements not reached stay null, which `closeDatabase` can handle.
int SettingsStore::prepareStatements(std::string& problem) {
  for (auto [sql, statement] :
       {std::pair{kUpsert, &upsert_}, {kRaise, &raise_}, {kDelete, &delete_}, {kDeleteAll, &deleteAll_}}) {
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    if (rc != SQLITE_OK) {
      problem = describe(db_, rc);
      return rc;
    }
  }
  return SQLITE_OK;
}

// Takes the connection as a parameter because `loadReadOnly` reads through one of its own, not
// through `db_`.
int SettingsStore::loadAll(sqlite3* db, std::map<std::string, Value, std::less<>>& into,
                           std::string& problem) const {
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_prepare_v2(db, kSelectAll, -1, &select, nullptr);
  int ignored = 0;
  // The first pass enters with SQLITE_OK from the prepare, later ones with SQLITE_ROW; a failed
  // prepare skips the loop.
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(select);
    if (rc != SQLITE_ROW) break;
    const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    std::string key(chars ? chars : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
    switch (sqlite3_column_type(select, 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 number = sqlite3_column_int64(select, 1);
        // With a 32-bit int, a stored 3000000000 is above 2147483647: it is counted and left out
        // rather than wrapped to a wrong number.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
          ++ignored;
        } else {
          into[std::move(key)] = static_cast<int>(number);
        }
        break;
      }
      case SQLITE_FLOAT:
        into[std::move(key)] = static_cast<float>(sqlite3_column_double(select, 1));
        break;
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        into[std::move(key)] =
            std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, 1)));
        break;
      }
      // NULLs and blobs have no matching type in the map; the row itself stays in the file.
      default:
        ++ignored;
    }
  }
  if (rc != SQLITE_DONE) problem = describe(db, rc);
  sqlite3_finalize(select);
  if (rc == SQLITE_DONE && ignored > 0) {
    log::warn(kTag, "settings file '{}': ignored {} values that are not an int, float or string",
              file_.string(), ignored);
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SettingsStore::loadReadOnly() {
  // What can still be read is shown (the player sees their progress); nothing is written to it.
  std::error_code ignored;
  if (!std::filesystem::exists(file_, ignored)) return;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    std::string problem;
    std::map<std::string, Value, std::less<>> loaded;
    // Only a complete read replaces the map.
    if (loadAll(db, loaded, problem) == SQLITE_OK) values_ = std::move(loaded);
  }
  // SQLite may hand out a connection even when opening fails, so it is closed in both cases.
  sqlite3_close_v2(db);
}

// Merges the file's values with the changes made while it was out of reach. With 120 in memory and
// 150 in the file, a pending raise gives 150 and a pending set gives 120; a pending delete drops
// the key. `unsaved_` stays as it is, for `writeUnsaved` to send afterwards.
void SettingsStore::takeFileValues(std::map<std::string, Value, std::less<>> fileValues) {
  // Everything cleared meanwhile stays cleared; the file is about to be emptied too.
  if (deleteAllUnsaved_) fileValues.clear();
  for (auto& [key, value] : fileValues) {
    auto change = unsaved_.find(key);
    if (change == unsaved_.end()) continue;  // the file knows this one best
    auto mine = values_.find(key);
    const bool bothInts = mine != values_.end() && std::holds_alternative<int>(mine->second) &&
                          std::holds_alternative<int>(value);
    if (change->second == Change::Raise && bothInts)
      value = std::max(std::get<int>(mine->second), std::get<int>(value));
    else if (mine != values_.end())
      value = mine->second;
  }
  // Keys changed meanwhile keep their new value (or stay deleted); the rest come from the file.
  for (const auto& [key, change] : unsaved_) {
    if (change == Change::Delete) {
      fileValues.erase(key);
    } else if (auto mine = values_.find(key); mine != values_.end() && !fileValues.count(key)) {
      fileValues.emplace(key, mine->second);
    }
  }
  values_ = std::move(fileValues);
}

// Saves at least once, even with no patience, and then retries until the deadline. The lock is
// released only after the connection is closed, and the cleared state lets the same object be
// opened again.
void SettingsStore::close(std::chrono::milliseconds patience) {
  if (db_ || wantFile_) {
    if (db_) sqlite3_busy_timeout(db_, kCloseWaitMs);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    saveUnsaved();
    while ((!unsaved_.empty() || deleteAllUnsaved_) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(kCloseRetryEvery);
      saveUnsaved();
      // A reconnect inside `saveUnsaved` puts the short frame-time wait back, so the longer one is
      // set again.
      if (db_) sqlite3_busy_timeout(db_, kCloseWaitMs);
    }
    if (!unsaved_.empty() || deleteAllUnsaved_) reportUnsavedAtClose();
    checkpointer_.reset();
    // Copies the log into the file and empties it. The result is not needed: if this fails, the
    // committed changes are still in the log and are read from there at the next opening.
    if (db_ && journal_ == Journal::Wal)
      sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  }
  checkpointer_.reset();
  closeDatabase();
  lock_.release();
  values_.clear();
  unsaved_.clear();
  deleteAllUnsaved_ = false;
  file_.clear();
  wantFile_ = false;
  shared_ = false;
  failing_ = false;
  lastProblem_.clear();
  journal_ = Journal::Wal;
}

// Names at most ten keys: with 13 waiting, the line ends in "and 3 more". A pending clear counts
// as one change of its own, so a clear plus three keys is reported as 4.
void SettingsStore::reportUnsavedAtClose() {
  constexpr size_t kNamed = 10;
  std::string names;
  size_t named = 0;
  if (deleteAllUnsaved_) names = "(clearing every value)";
  for (const auto& [key, change] : unsaved_) {
    if (named == kNamed) break;
    names += fmt::format("{}{:?}", names.empty() ? "" : ", ", key);
    ++named;
  }
  if (unsaved_.size() > named) names += fmt::format(" and {} more", unsaved_.size() - named);
  log::error(kTag, "settings file '{}': {} change(s) could not be saved before quitting ({}): {}",
             file_.string(), unsaved_.size() + (deleteAllUnsaved_ ? 1 : 0), lastProblem_, names);
}

// Statements are finalized before their connection, since one left over would keep it alive after
// the close. Does no harm when nothing is open.
void SettingsStore::closeDatabase() {
  for (sqlite3_stmt** statement : {&upsert_, &raise_, &delete_, &deleteAll_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  dirty_ = false;
}

// The pointer leads into `values_` and holds until the key is erased or the map is replaced, which
// also happens when a save reopens the file.
const SettingsStore::Value* SettingsStore::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

// The getters never convert: a float stored under the key gives the default here, just as a
// missing key does.
int SettingsStore::getInt(std::string_view key, int defaultValue) const {
  const Value* value = find(key);
  return value && std::holds_alternative<int>(*value) ? std::get<int>(*value) : defaultValue;
}

float SettingsStore::getFloat(std::string_view key, float defaultValue) const {
  const Value* value = find(key);
  return value && std::holds_alternative<float>(*value) ? std::get<float>(*value) : defaultValue;
}

std::string SettingsStore::getString(std::string_view key, std::string_view defaultValue) const {
  const Value* value = find(key);
  return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value)
                                                              : std::string(defaultValue);
}

bool SettingsStore::has(std::string_view key) const {
  return find(key) != nullptr;
}

// Sorted by key, as the map is. The names are copies, so the caller may change the store while
// going through them.
std::vector<std::string> SettingsStore::keys() const {
  std::vector<std::string> all;
  all.reserve(values_.size());
  for (const auto& entry : values_) all.push_back(entry.first);
  return all;
}

void SettingsStore::setInt(std::string_view key, int value) {
  set(key, value, Change::Set);
}

// An equal or lower value ends here, with no hook call and no write. A value that is not an int is
// replaced, as kRaise does in the file.
void SettingsStore::raiseInt(std::string_view key, int value) {
  const Value* current = find(key);
  if (current && std::holds_alternative<int>(*current) && std::get<int>(*current) >= value) return;
  set(key, value, Change::Raise);
}

void SettingsStore::setFloat(std::string_view key, float value) {
  set(key, value, Change::Set);
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
  set(key, std::string(value), Change::Set);
}

void SettingsStore::set(std::string_view key, Value value, Change change) {
  auto it = values_.find(key);
  auto pending = unsaved_.find(key);
  // An unchanged value is skipped only when nothing waits for its key; otherwise setting it again
  // also tries the save again.
  if (it != values_.end() && it->second == value && pending == unsaved_.end()) return;
  if (it != values_.end()) {
    it->second = std::move(value);
  } else {
    it = values_.emplace(std::string(key), std::move(value)).first;
  }
  if (editHook_) editHook_(change == Change::Raise ? Edit::Raise : Edit::Set, it->first, &it->second);
  if (!db_ && !wantFile_) return;  // a store that never had a file keeps values in memory only
  // A raise after an unsaved set or delete must still end at this value, whatever the file holds.
  if (pending != unsaved_.end()) {
    // For example, after an unsaved set to 5, a raise to 8 stays a Set: a 10 in the file becomes
    // 8, matching the map. Only raise upon raise remains a Raise.
    pending->second = change == Change::Raise && pending->second != Change::Raise ? Change::Set : change;
  } else {
    unsaved_.emplace(it->first, change);
  }
  // Comes last: if this reopens the file, `values_` is replaced and `it` no longer points into it.
  saveUnsaved();
}

void SettingsStore::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  // Copied first, because erasing the entry destroys its key and the name is still needed.
  std::string name = it->first;
  values_.erase(it);
  if (editHook_) editHook_(Edit::Delete, name, nullptr);
  if (!db_ && !wantFile_) return;
  // Replaces whatever change was waiting for this key.
  unsaved_[name] = Change::Delete;
  saveUnsaved();
}

void SettingsStore::deleteAll() {
  values_.clear();
  if (editHook_) editHook_(Edit::DeleteAll, {}, nullptr);
  if (!db_ && !wantFile_) return;
  // The clear makes earlier waiting changes pointless. Those made from now on are queued anew and
  // written after it.
  unsaved_.clear();
  deleteAllUnsaved_ = true;
  saveUnsaved();
}

void SettingsStore::saveUnsaved() {
  // Each call without a connection tries to open the file once more, and a success merges its
  // values before anything is written.
  if (!db_ && (!wantFile_ || !connect(false))) return;
  // Called once per round, also when only some of the changes got in.
  if (writeUnsaved() && writtenHook_) writtenHook_();
}

// Returns whether anything reached the file, not whether everything did; what is left in
// `unsaved_` tells that.
bool SettingsStore::writeUnsaved() {
  bool wrote = false;
  // The clear must precede the keys, since the waiting ones were set after it and would be deleted
  // with the rest.
  if (deleteAllUnsaved_) {
    if (!runStatement(deleteAll_)) {
      reportWriteFailure("deleting all values");
      return false;
    }
    deleteAllUnsaved_ = false;
    dirty_ = wrote = true;
  }
  // Keys are written one by one, each in its own transaction: what got in stays in.
  for (auto it = unsaved_.begin(); it != unsaved_.end();) {
    if (!writeChange(it->first, it->second)) return wrote;  // the file is still unwritable; the rest waits
    dirty_ = wrote = true;
    // Copied because the erase destroys the entry, and the hook is called only once the key no
    // longer waits.
    const std::string key = it->first;
    it = unsaved_.erase(it);
    if (savedHook_) savedHook_(key);
  }
  // Reached only when nothing was refused, so the message holds for every change.
  if (failing_) {
    failing_ = false;
    log::info(kTag, "settings file '{}': saving works again; every change is in the file", file_.string());
  }
  return wrote;
}

bool SettingsStore::writeChange(const std::string& key, Change change) {
  auto value = values_.find(key);
  // A waiting key without a value in the map is deleted from the file as well, so the two agree.
  if (change == Change::Delete || value == values_.end()) {
    bindText(delete_, 1, key);
    if (runStatement(delete_)) return true;
    reportWriteFailure(fmt::format("deleting {:?}", key));
    return false;
  }
  if (writeValue(key, value->second, change == Change::Raise) == SQLITE_DONE) return true;
  reportWriteFailure(fmt::format("writing {:?}", key));
  return false;
}

// Returns SQLITE_DONE on success. A raise may change `stored`: raising to 120 where the file has
// 150 brings back 150, and the caller's value becomes that.
int SettingsStore::writeValue(std::string_view key, Value& stored, bool raise) {
  sqlite3_stmt* statement = raise ? raise_ : upsert_;
  bindText(statement, 1, key);
  if (const int* number = std::get_if<int>(&stored)) {
    sqlite3_bind_int(statement, 2, *number);
  } else if (const float* real = std::get_if<float>(&stored)) {
    sqlite3_bind_double(statement, 2, *real);
  } else {
    bindText(statement, 2, std::get<std::string>(stored));
  }
  int rc = sqlite3_step(statement);
  // The best of both copies of the game comes back, so this copy shows it too.
  if (rc == SQLITE_ROW) {
    if (sqlite3_column_type(statement, 0) == SQLITE_INTEGER) {
      const sqlite3_int64 best = sqlite3_column_int64(statement, 0);
      if (best >= std::numeric_limits<int>::min() && best <= std::numeric_limits<int>::max())
        stored = static_cast<int>(best);
    }
    // A raise stops at its returned row first; this second step finishes the statement and gives
    // the SQLITE_DONE that callers expect.
    rc = sqlite3_step(statement);
  }
  // The statement is used again, so it must be reset before the next binding; clearing drops the
  // pointers to the caller's text.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc;
}

// Takes the whole batch or none of it: on false neither the map nor the file has any of these
// writes. A store without a file changes its map alone.
bool SettingsStore::apply(const std::vector<Write>& writes, std::string& problem) {
  std::vector<Value> stored;
  stored.reserve(writes.size());
  for (const Write& w : writes) {
    const Value* current = find(w.key);
    const bool keep = w.raise && current && std::holds_alternative<int>(*current) &&
                      std::holds_alternative<int>(w.value) &&
                      std::get<int>(*current) >= std::get<int>(w.value);
    // A raise below the known int carries the known one instead: with 30 in the map, a raise to 20
    // writes 30, and 40 in the file would come back as 40.
    stored.push_back(keep ? *current : w.value);
  }
  if (db_ || wantFile_) {
    // Earlier changes go first; while any of them waits, this batch could only be kept in part.
    saveUnsaved();
    if (!db_ || !unsaved_.empty() || deleteAllUnsaved_) {
      problem = fmt::format("the settings file cannot be written now ({})",
                            lastProblem_.empty() ? "it is not open" : lastProblem_);
      return false;
    }
    if (!applyInTransaction(writes, stored, problem)) return false;
  }
  // The map and the hooks follow only after the commit, so nobody hears of a change that was
  // rolled back.
  for (size_t i = 0; i < writes.size(); ++i) {
    auto [it, added] = values_.insert_or_assign(writes[i].key, std::move(stored[i]));
    (void)added;
    if (editHook_) editHook_(writes[i].raise ? Edit::Raise : Edit::Set, it->first, &it->second);
    if (db_ && savedHook_) savedHook_(it->first);
  }
  if (db_) {
    dirty_ = true;
    if (writtenHook_) writtenHook_();
  }
  return true;
}

bool SettingsStore::applyInTransaction(const std::vector<Write>& writes, std::vector<Value>& stored,
                                       std::string& problem) {
  // IMMEDIATE asks for the write lock now, so another writer makes the batch fail here and not
  // partway through.
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  for (size_t i = 0; rc == SQLITE_OK && i < writes.size(); ++i) {
    rc = writeValue(writes[i].key, stored[i], writes[i].raise);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return true;
  // The message is read before the ROLLBACK, which would replace the connection's last error.
  problem = fmt::format("the settings file refused the change ({})", describe(db_, rc));
  // A failed COMMIT (a lock) leaves the transaction open; after a failed statement it is still open too.
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

bool SettingsStore::runStatement(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc == SQLITE_DONE;
}

void SettingsStore::reportWriteFailure(std::string_view what) {
  // Updated at each failure, even when no line is logged, because `close` and `apply` quote the
  // latest reason.
  lastProblem_ = describe(db_, sqlite3_extended_errcode(db_));
  // A full disk or a held lock fails every write; one line says it, the values live on in memory.
  if (failing_) return;
  failing_ = true;
  log::error(kTag,
             "settings file '{}': {} failed ({}); the change is kept in memory and saved as soon as the file "
             "takes it",
             file_.string(), what, lastProblem_);
}

// True means no change is waiting. The checkpoint is only requested, and just when something was
// written since the last request.
bool SettingsStore::flush() {
  saveUnsaved();
  if (!unsaved_.empty() || deleteAllUnsaved_) return false;
  if (db_ && dirty_) {
    if (checkpointer_) checkpointer_->request();
    dirty_ = false;
  }
  return true;
}

}  // namespace engine
