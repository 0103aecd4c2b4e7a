#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace engine {

/// Copies a WAL database's log into the file on a thread of its own, so the fsync that makes saved
/// values survive a power cut never holds up a frame. A passive checkpoint: it never blocks the
/// store's own writes, and a busy moment only delays it to the next request. Nothing is lost if it
/// never runs: committed values are already safe from a killed process in the log.
class WalCheckpointer final {
 public:
  /// Starts the thread; it opens its own connection to `file` at the first request.
  explicit WalCheckpointer(std::filesystem::path file);
  /// Finishes a checkpoint under way, then stops.
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  /// Asks for a checkpoint soon; returns at once.
  void request();
  /// Checkpoints run so far (for tests).
  int completed() const;

 private:
  void run();
  bool checkpoint();

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;  // owned by the thread
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool wanted_ = false;
  bool stopping_ = false;
  int completed_ = 0;
  std::thread thread_;
};

}  // namespace engine
