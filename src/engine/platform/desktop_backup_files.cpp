#include "engine/platform/desktop_backup_files.h"

#include <system_error>

namespace engine {

std::filesystem::path DesktopBackupFiles::draft(const std::filesystem::path& dataDir,
                                                std::string_view name) const {
  return dataDir / name;
}

std::optional<SharedPlace> DesktopBackupFiles::keep(const std::filesystem::path& draft, std::string_view) {
  // Written where it stays.
  return SharedPlace{SharedPlace::Kind::File, draft};
}

void DesktopBackupFiles::find(const std::filesystem::path& dataDir, std::string_view name, OnFound found) {
  const std::filesystem::path file = draft(dataDir, name);
  std::error_code error;
  // Anything there, readable or not, is the reader's to judge.
  const bool there = std::filesystem::exists(file, error);
  found({there ? Found::Kind::File : Found::Kind::NoneYet, file});
}

}  // namespace engine
