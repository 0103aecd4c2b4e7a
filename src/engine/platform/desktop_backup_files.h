#pragma once

#include "engine/platform/backup_files.h"

namespace engine {

/// A desktop's backups: the file `name` in the data folder, written there and read from there.
class DesktopBackupFiles final : public BackupFiles {
 public:
  std::filesystem::path draft(const std::filesystem::path& dataDir, std::string_view name) const override;
  std::optional<SharedPlace> keep(const std::filesystem::path& draft, std::string_view name) override;
  void find(const std::filesystem::path& dataDir, std::string_view name, OnFound found) override;
};

}  // namespace engine
