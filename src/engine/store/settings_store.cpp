#include "engine/store/settings_store.h"

#include "engine/platform/log.h"
#include "engine/store/damaged_file.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>

namespace engine {
namespace {

constexpr std::string_view kTag = "store";

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO settings(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM settings";
constexpr const char* kSelectAll = "SELECT key, value FROM settings";

// Codes that say the file itself is bad, as opposed to the folder, the disk or another process.
bool isDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
         primary == SQLITE_FORMAT || code == SQLITE_IOERR_SHORT_READ;
}

std::string describe(sqlite3* db, int code) {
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
      text.assign(chars ? chars : "", static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
      rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
      text.clear();
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(statement);
  return rc;
}

// quick_check reports span lines; the log keeps one line per event.
std::string oneLine(std::string text) {
  constexpr size_t kLimit = 200;
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  if (text.size() > kLimit) text = text.substr(0, kLimit) + "...";
  return text;
}

void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::~SettingsStore() {
  close();
}

bool SettingsStore::open(const std::filesystem::path& file) {
  close();
  file_ = file;
  std::string problem;
  bool damaged = false;
  if (openFile(file, problem, damaged)) return true;
  closeDatabase();
  values_.clear();

  if (damaged) {
    std::error_code moveError;
    if (auto aside = moveDamagedFileAside(file, moveError)) {
      std::string freshProblem;
      bool freshDamaged = false;
      if (openFile(file, freshProblem, freshDamaged)) {
        log::warn(kTag, "settings file '{}' is damaged ({}); moved aside to '{}', starting fresh",
                  file.string(), problem, aside->string());
        return true;
      }
      closeDatabase();
      log::error(
          kTag,
          "settings file '{}' is damaged ({}) and was moved aside to '{}', but a fresh one cannot be made "
          "({}); using an in-memory store, nothing will be saved",
          file.string(), problem, aside->string(), freshProblem);
      return false;
    }
    problem += fmt::format("; moving it aside failed: {}", moveError.message());
  }
  log::error(kTag, "cannot use settings file '{}' ({}); using an in-memory store, nothing will be saved",
             file.string(), problem);
  return false;
}

bool SettingsStore::openFile(const std::filesystem::path& file, std::string& problem, bool& damaged) {
  damaged = false;
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (error) {
    problem = fmt::format("cannot create folder '{}': {}", file.parent_path().string(), error.message());
    return false;
  }
  const bool existed = std::filesystem::exists(file, error);
  int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    problem = describe(db_, rc);
    // An existing file we cannot open is as good as damaged; a missing one means the folder refuses it.
    damaged = existed;
    return false;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 1000);

  std::string result;
  rc = firstText(db_, "PRAGMA journal_mode=WAL", result);
  if (rc != SQLITE_OK || result != "wal") {
    problem =
        rc != SQLITE_OK ? describe(db_, rc) : fmt::format("cannot switch to WAL (journal mode '{}')", result);
    damaged = rc != SQLITE_OK && isDamage(rc);
    return false;
  }
  rc = firstText(db_, "PRAGMA quick_check", result);
  if (rc != SQLITE_OK || result != "ok") {
    problem = rc != SQLITE_OK ? describe(db_, rc) : fmt::format("quick_check: {}", oneLine(result));
    damaged = rc == SQLITE_OK || isDamage(rc);
    return false;
  }
  rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    problem = describe(db_, rc);
    damaged = isDamage(rc);
    return false;
  }
  if (!prepareStatements(problem) || !loadAll(problem)) {
    // The table is there but is not ours (other columns, no key constraint) or cannot be read.
    damaged = true;
    return false;
  }
  return true;
}

bool SettingsStore::prepareStatements(std::string& problem) {
  for (auto [sql, statement] :
       {std::pair{kUpsert, &upsert_}, {kDelete, &delete_}, {kDeleteAll, &deleteAll_}}) {
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    if (rc != SQLITE_OK) {
      problem = describe(db_, rc);
      return false;
    }
  }
  return true;
}

bool SettingsStore::loadAll(std::string& problem) {
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &select, nullptr);
  int ignored = 0;
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(select);
    if (rc != SQLITE_ROW) break;
    const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    std::string key(chars ? chars : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
    switch (sqlite3_column_type(select, 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 number = sqlite3_column_int64(select, 1);
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
          ++ignored;
        } else {
          values_[std::move(key)] = static_cast<int>(number);
        }
        break;
      }
      case SQLITE_FLOAT:
        values_[std::move(key)] = static_cast<float>(sqlite3_column_double(select, 1));
        break;
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        values_[std::move(key)] =
            std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, 1)));
        break;
      }
      default:
        ++ignored;
    }
  }
  if (rc != SQLITE_DONE) problem = describe(db_, rc);
  sqlite3_finalize(select);
  if (rc == SQLITE_DONE && ignored > 0) {
    log::warn(kTag, "settings file '{}': ignored {} values that are not an int, float or string",
              file_.string(), ignored);
  }
  return rc == SQLITE_DONE;
}

void SettingsStore::close() {
  flush();
  closeDatabase();
  values_.clear();
  file_.clear();
}

void SettingsStore::closeDatabase() {
  for (sqlite3_stmt** statement : {&upsert_, &delete_, &deleteAll_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  dirty_ = false;
  writeFailureLogged_ = false;
}

const SettingsStore::Value* SettingsStore::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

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

std::vector<std::string> SettingsStore::keys() const {
  std::vector<std::string> all;
  all.reserve(values_.size());
  for (const auto& entry : values_) all.push_back(entry.first);
  return all;
}

void SettingsStore::setInt(std::string_view key, int value) {
  set(key, value);
}

void SettingsStore::setFloat(std::string_view key, float value) {
  set(key, value);
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
  set(key, std::string(value));
}

void SettingsStore::set(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value && !unsaved_.count(std::string(key))) return;
  if (it != values_.end()) {
    it->second = std::move(value);
  } else {
    it = values_.emplace(std::string(key), std::move(value)).first;
  }
  save(it->first);
}

void SettingsStore::save(const std::string& key) {
  if (!db_) return;
  // A write that failed once (a busy or full disk) is tried again with every later change and
  // at each flush, so a value the player earned reaches the file as soon as it can.
  unsaved_.insert(key);
  retryUnsaved();
}

void SettingsStore::retryUnsaved() {
  for (auto it = unsaved_.begin(); it != unsaved_.end();) {
    auto value = values_.find(*it);
    bool ok = value != values_.end() ? writeValue(*it, value->second) : removeValue(*it);
    if (!ok) return;  // the file is still unwritable; keep the rest for later
    dirty_ = true;
    it = unsaved_.erase(it);
  }
  writeFailureLogged_ = false;
}

bool SettingsStore::writeValue(std::string_view key, const Value& value) {
  bindText(upsert_, 1, key);
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_int(upsert_, 2, *number);
  } else if (const float* real = std::get_if<float>(&value)) {
    sqlite3_bind_double(upsert_, 2, *real);
  } else {
    bindText(upsert_, 2, std::get<std::string>(value));
  }
  if (runStatement(upsert_)) return true;
  reportWriteFailure(fmt::format("writing {:?}", key));
  return false;
}

bool SettingsStore::removeValue(std::string_view key) {
  bindText(delete_, 1, key);
  if (runStatement(delete_)) return true;
  reportWriteFailure(fmt::format("deleting {:?}", key));
  return false;
}

void SettingsStore::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  std::string name = it->first;
  values_.erase(it);
  save(name);
}

void SettingsStore::deleteAll() {
  if (db_) {
    if (runStatement(deleteAll_)) {
      dirty_ = true;
      unsaved_.clear();
    } else {
      reportWriteFailure("deleting all values");
      for (auto& [key, value] : values_) unsaved_.insert(key);  // each is deleted on a retry
    }
  }
  values_.clear();
}

bool SettingsStore::runStatement(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc == SQLITE_DONE;
}

void SettingsStore::reportWriteFailure(std::string_view what) {
  // A full disk fails every write; one line says it, the values live on in memory.
  if (writeFailureLogged_) return;
  writeFailureLogged_ = true;
  log::error(kTag, "settings file '{}': {} failed ({}); values are kept in memory only", file_.string(), what,
             sqlite3_errmsg(db_));
}

bool SettingsStore::flush() {
  if (db_ && !unsaved_.empty()) retryUnsaved();
  if (!db_ || !dirty_) return unsaved_.empty();
  const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK) return false;
  dirty_ = false;
  return unsaved_.empty();
}

}  // namespace engine
