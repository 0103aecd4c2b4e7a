#include "engine/platform/safe_file_writer.h"

#include <fmt/format.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

/// The target as it stands: absent, a regular file (its permissions kept), or refused.
bool checkTarget(const std::filesystem::path& path, mode_t& keptMode, bool& exists, std::string& problem) {
  struct stat info {};
  exists = ::lstat(path.c_str(), &info) == 0;
  if (!exists) {
    if (errno == ENOENT) return true;
    problem = std::strerror(errno);
    return false;
  }
  if (S_ISLNK(info.st_mode)) {
    problem = "it is a symbolic link";
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    problem = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
    return false;
  }
  keptMode = info.st_mode & 07777;
  return true;
}

/// A new file beside the target, hidden by its dot; O_EXCL so two writers never share one.
int createTemporary(const std::filesystem::path& path, std::filesystem::path& temporary,
                    std::string& problem) {
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = folder / fmt::format(".{}.{}-{}.tmp", path.filename().string(), ::getpid(), counter++);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  problem = std::strerror(errno);
  return -1;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(wrote));
  }
  return true;
}

/// The rename itself reaches the disk only with its folder; a folder that cannot be synced (some
/// file systems refuse) still holds the new file, so this is the one step not reported.
void syncFolder(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool writeFileSafely(const std::filesystem::path& path, std::string_view bytes, std::string& problem) {
  mode_t keptMode = 0;
  bool exists = false;
  if (!checkTarget(path, keptMode, exists, problem)) return false;
  std::filesystem::path temporary;
  const int fd = createTemporary(path, temporary, problem);
  if (fd < 0) return false;
  bool ok = (!exists || ::fchmod(fd, keptMode) == 0) && writeAll(fd, bytes) && ::fsync(fd) == 0;
  if (!ok) problem = std::strerror(errno);
  if (::close(fd) != 0 && ok) {
    ok = false;
    problem = std::strerror(errno);
  }
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    problem = std::strerror(errno);
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolder(path);
  return true;
}

}  // namespace engine
