#pragma once

#include "engine/platform/backup_files.h"

namespace engine::web {

/// A page's backups: a file kept inside the page would go with the site's data, so Back up hands it
/// to the browser's downloads (on a phone the Downloads folder), named "hexpop-" and its name so it
/// says whose it is there, and Restore opens the browser's file picker. Both pass through the
/// program's memory files under /tmp, never the data folder, which is copied to IndexedDB.
class WebBackupFiles final : public BackupFiles {
 public:
  WebBackupFiles();
  ~WebBackupFiles() override;
  WebBackupFiles(const WebBackupFiles&) = delete;
  WebBackupFiles& operator=(const WebBackupFiles&) = delete;

  std::filesystem::path draft(const std::filesystem::path& dataDir, std::string_view name) const override;
  std::optional<SharedPlace> keep(const std::filesystem::path& draft, std::string_view name) override;
  void find(const std::filesystem::path& dataDir, std::string_view name, OnFound found) override;

  /// The page's answer to the look numbered `serial`: the chosen file was written where that look
  /// asked, or none was chosen. An answer to an older look is dropped.
  void answer(int serial, bool chosen);

 private:
  int serial_ = 0;
  OnFound pending_;
  std::filesystem::path chosen_;
};

}  // namespace engine::web
