/*
 * Takes a non-blocking exclusive flock on a sibling file ending in ".lock"; fd_ stays open as long
 * as the lock is held and goes back to -1 when it is dropped or refused.
 */
#include "engine/store/instance_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

InstanceLock::Result InstanceLock::acquire(const std::filesystem::path& file) {
  release();
  std::filesystem::path lockFile = file;
  lockFile += ".lock";
  fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) return Result::Unavailable;
  int rc = 0;
  do {
    rc = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) return Result::Held;
  // errno is read before release(), whose close() may overwrite it.
  const bool elsewhere = errno == EWOULDBLOCK;
  release();
  return elsewhere ? Result::HeldElsewhere : Result::Unavailable;
}

void InstanceLock::release() {
  if (fd_ >= 0) ::close(fd_);  // closing drops the lock
  fd_ = -1;
}

}  // namespace engine
