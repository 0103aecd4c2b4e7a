/*
 * Reads a file into memory under a size limit. The descriptor is opened first and then examined,
 * so the type and size checks concern the very file that is read. The reported size is only a
 * first guess: the loop reads on until end of file and applies the limit again.
 */
#include "engine/platform/regular_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

/// Closes the descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::string sizeText(std::size_t bytes) {
  constexpr std::size_t kMiB = 1024 * 1024;
  // Only exact multiples take the larger unit: 2097152 gives "2 MiB", but 1536 gives "1536 bytes".
  if (bytes >= kMiB && bytes % kMiB == 0) return fmt::format("{} MiB", bytes / kMiB);
  if (bytes >= 1024 && bytes % 1024 == 0) return fmt::format("{} KiB", bytes / 1024);
  return fmt::format("{} bytes", bytes);
}

std::optional<std::string> readRegularFile(const std::string& path, std::size_t maxBytes,
                                           std::string& problem, bool* missing) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  // Must run before another call can change errno.
  if (missing) *missing = file.get() < 0 && errno == ENOENT;
  if (file.get() < 0) {
    problem = std::strerror(errno);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) {
    problem = std::strerror(errno);
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    problem = "not a regular file";
    return std::nullopt;
  }
  if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    problem = fmt::format("larger than {}", sizeText(maxBytes));
    return std::nullopt;
  }
  std::string text;
  text.resize(static_cast<std::size_t>(info.st_size));
  std::size_t filled = 0;
  // The file may grow while it is read; one byte past the limit is enough to refuse it.
  while (true) {
    // A full buffer is grown even when the whole file is in, since only a read of 0 bytes proves
    // the end. With a limit of 1000 and a 300-byte file, the buffer goes to min(1001, max(600,
    // 4096)) = 1001, the next read gives 0 and the text is cut back to 300.
    if (filled == text.size()) {
      if (text.size() > maxBytes) {
        problem = fmt::format("larger than {}", sizeText(maxBytes));
        return std::nullopt;
      }
      text.resize(std::min(maxBytes + 1, std::max<std::size_t>(text.size() * 2, 4096)));
    }
    const ssize_t got = ::read(file.get(), text.data() + filled, text.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      problem = std::strerror(errno);
      return std::nullopt;
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  text.resize(filled);
  return text;
}

}  // namespace engine
