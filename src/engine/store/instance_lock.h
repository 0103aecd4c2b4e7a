#pragma once

#include <filesystem>

namespace engine {

/// An advisory lock on "<file>.lock" (flock) held while a store uses the file, so a second copy of
/// the game on the same data folder notices the first. It never stops anyone: both copies go on, and
/// the store keeps best values best in the file itself. The lock goes with the process, also when it
/// is killed.
class InstanceLock final {
 public:
  InstanceLock() = default;
  ~InstanceLock() { release(); }
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  enum class Result { Held, HeldElsewhere, Unavailable };
  /// Takes the lock for `file` (releasing any held before). Unavailable: the lock file cannot be made
  /// (a read-only folder), which says nothing about other copies.
  Result acquire(const std::filesystem::path& file);
  void release();

 private:
  int fd_ = -1;
};

}  // namespace engine
