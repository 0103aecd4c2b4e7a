/*
 * Builds the desktop services for one data folder, each owned by the PlatformServices it returns,
 * after trying to create that folder.
 */
#include "engine/platform/desktop_backup_files.h"
#include "engine/platform/desktop_reachability.h"
#include "engine/platform/desktop_share_service.h"
#include "engine/platform/desktop_url_opener.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"

#include <system_error>

namespace engine {

PlatformServices makeDesktopServices(const std::filesystem::path& dataDir, AdsMode ads) {
  std::error_code error;
  std::filesystem::create_directories(dataDir, error);
  // A failure is only logged: the services are still built on the same path.
  if (error)
    log::error("platform", "cannot create the data folder '{}': {}", dataDir.string(), error.message());
  PlatformServices services;
  services.dataDir = dataDir;
  services.urlOpener = std::make_unique<DesktopUrlOpener>();
  services.clipboard = std::make_unique<Clipboard>();
  // The share service gets a bare pointer to the clipboard, so the clipboard is made first and
  // must not be replaced while the share service lives.
  services.share = std::make_unique<DesktopShareService>(dataDir, services.clipboard.get());
  services.quit = std::make_unique<QuitService>();
  services.reachability = std::make_unique<DesktopReachability>();
  services.clock = std::make_unique<SystemClock>();
  services.adNetwork = std::make_unique<DesktopAdNetwork>(ads);
  services.backups = std::make_unique<DesktopBackupFiles>();
  return services;
}

}  // namespace engine
