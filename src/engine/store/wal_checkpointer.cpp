/*
 * Runs SQLite checkpoints on one background thread. A request sets a flag under the mutex and
 * wakes the loop, which clears it and drops the lock for the slow work. The connection is opened,
 * used and closed on that thread, so it needs no lock.
 */
#include "engine/store/wal_checkpointer.h"

#include <sqlite3.h>

namespace engine {

WalCheckpointer::WalCheckpointer(std::filesystem::path file) : file_(std::move(file)) {
  thread_ = std::thread([this] { run(); });
}

WalCheckpointer::~WalCheckpointer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void WalCheckpointer::request() {
  {
    std::lock_guard lock(mutex_);
    wanted_ = true;
  }
  wake_.notify_one();
}

int WalCheckpointer::completed() const {
  std::lock_guard lock(mutex_);
  return completed_;
}

void WalCheckpointer::run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return wanted_ || stopping_; });
    if (stopping_) break;
    // Cleared before the work, so a request that arrives during a checkpoint sets it again and
    // gets its own pass.
    wanted_ = false;
    lock.unlock();
    const bool done = checkpoint();
    lock.lock();
    if (done) ++completed_;
  }
  lock.unlock();
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool WalCheckpointer::checkpoint() {
  if (!db_) {
    // Never creates the file: the store made it, and a file moved away must not come back empty.
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      // A failed open usually still yields a handle that must be closed; null lets the next
      // request try again.
      sqlite3_close_v2(db_);
      db_ = nullptr;
      return false;
    }
    sqlite3_busy_timeout(db_, 1000);
  }
  return sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace engine
