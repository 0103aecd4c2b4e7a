#include "engine/store/damaged_file.h"

#include <fmt/format.h>

#include <ctime>
#include <string>

namespace engine {
namespace {

std::string timestampNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += std::string(suffix);
  return result;
}

std::filesystem::path freeAsideName(const std::filesystem::path& file) {
  const std::string base = ".damaged-" + timestampNow();
  std::filesystem::path candidate = withSuffix(file, base);
  std::error_code ignored;
  for (int n = 2; std::filesystem::exists(candidate, ignored); ++n) {
    candidate = withSuffix(file, fmt::format("{}-{}", base, n));
  }
  return candidate;
}

}  // namespace

std::optional<std::filesystem::path> moveDamagedFileAside(const std::filesystem::path& file,
                                                          std::error_code& error) {
  const std::filesystem::path aside = freeAsideName(file);
  std::filesystem::rename(file, aside, error);
  if (error) return std::nullopt;
  // The companions only make sense next to their main file, so they follow it; a missing one is fine.
  for (std::string_view companion : {"-wal", "-shm"}) {
    std::error_code ignored;
    const std::filesystem::path from = withSuffix(file, companion);
    if (!std::filesystem::exists(from, ignored)) continue;
    std::error_code moveError;
    std::filesystem::rename(from, withSuffix(aside, companion), moveError);
    // A stale log left beside the fresh file would be replayed into it.
    if (moveError) std::filesystem::remove(from, ignored);
  }
  return aside;
}

}  // namespace engine
