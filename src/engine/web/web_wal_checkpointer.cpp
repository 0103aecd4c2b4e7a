#include "engine/store/wal_checkpointer.h"

#include <sqlite3.h>

// The page has no threads: the checkpoint runs at once, in the frame that asks for it (the file
// lives in memory there, so it is quick). The browser's store keeps its journal in memory and
// needs none; this keeps a WAL store whole all the same.
namespace engine {

WalCheckpointer::WalCheckpointer(std::filesystem::path file) : file_(std::move(file)) {}

WalCheckpointer::~WalCheckpointer() {
  stopping_ = true;
  // A checkpoint the file was too busy for gets one more try before the end.
  if (wanted_ && checkpoint()) ++completed_;
  if (db_) sqlite3_close_v2(db_);
}

void WalCheckpointer::request() {
  wanted_ = !checkpoint();
  if (!wanted_) ++completed_;
}

int WalCheckpointer::completed() const {
  return completed_;
}

void WalCheckpointer::run() {}

bool WalCheckpointer::checkpoint() {
  if (!db_) {
    // Never creates the file: the store made it, and a file moved away must not come back empty.
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      sqlite3_close_v2(db_);
      db_ = nullptr;
      return false;
    }
  }
  return sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace engine
