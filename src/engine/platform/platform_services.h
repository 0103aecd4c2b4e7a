#pragma once

#include "engine/platform/ad_network.h"
#include "engine/platform/backup_files.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/clock.h"
#include "engine/platform/data_dir.h"
#include "engine/platform/desktop_ad_network.h"
#include "engine/platform/fake_reachability.h"
#include "engine/platform/fake_share_service.h"
#include "engine/platform/fake_url_opener.h"
#include "engine/platform/quit_service.h"
#include "engine/platform/reachability.h"
#include "engine/platform/share_service.h"
#include "engine/platform/url_opener.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

/// Everything the game asks of the operating system, owned in one place by the application.
/// Every member is set by the factories below; none is null.
struct PlatformServices {
  std::string applicationId{kDefaultApplicationId};
  std::filesystem::path dataDir;
  std::unique_ptr<UrlOpener> urlOpener;
  std::unique_ptr<ShareService> share;
  std::unique_ptr<QuitService> quit;
  std::unique_ptr<Reachability> reachability;
  std::unique_ptr<Clock> clock;
  /// The desktop share service copies texts here.
  std::unique_ptr<Clipboard> clipboard;
  std::unique_ptr<AdNetwork> adNetwork;
  /// Where the settings' Back up and Restore take the progress file.
  std::unique_ptr<BackupFiles> backups;
};

/// The desktop services, keeping their files in `dataDir` (created if missing).
PlatformServices makeDesktopServices(const std::filesystem::path& dataDir, AdsMode ads = AdsMode::On);

/// Recording fakes, with typed references to them for the test to drive and inspect. The references
/// stay valid while `services` lives (moving the struct is fine).
struct TestServices {
  PlatformServices services;
  FakeUrlOpener& urlOpener;
  FakeShareService& share;
  FakeReachability& reachability;
  FakeClock& clock;
  QuitService& quit;
  DesktopAdNetwork& adNetwork;
};

/// Fakes only: nothing is opened, shared or sent; adverts are the desktop ones (no network there), and
/// backups are the desktop's files in the data folder. `dataDir` is only recorded, not created.
TestServices makeTestServices(const std::filesystem::path& dataDir = {});

}  // namespace engine
