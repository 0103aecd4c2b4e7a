/*
 * Builds the two sets of services, one that acts on the real desktop and one of fakes for tests.
 * Each factory fills a PlatformServices whose unique_ptr members own the objects.
 */
#include "engine/platform/platform_services.h"

#include "engine/platform/desktop_reachability.h"
#include "engine/platform/desktop_share_service.h"
#include "engine/platform/desktop_url_opener.h"
#include "engine/platform/log.h"

#include <system_error>

namespace engine {

PlatformServices makeDesktopServices(const std::filesystem::path& dataDir, AdsMode ads) {
  std::error_code error;
  std::filesystem::create_directories(dataDir, error);
  // A failure is only logged; the services are still built and returned.
  if (error)
    log::error("platform", "cannot create the data folder '{}': {}", dataDir.string(), error.message());
  PlatformServices services;
  services.dataDir = dataDir;
  services.urlOpener = std::make_unique<DesktopUrlOpener>();
  services.clipboard = std::make_unique<Clipboard>();
  // The clipboard must exist by now: the share service keeps this raw pointer, which stays valid
  // when the struct is moved because only the unique_ptr moves.
  services.share = std::make_unique<DesktopShareService>(dataDir, services.clipboard.get());
  services.quit = std::make_unique<QuitService>();
  services.reachability = std::make_unique<DesktopReachability>();
  services.clock = std::make_unique<SystemClock>();
  services.adNetwork = std::make_unique<DesktopAdNetwork>(ads);
  return services;
}

TestServices makeTestServices(const std::filesystem::path& dataDir) {
  auto urlOpener = std::make_unique<FakeUrlOpener>();
  auto share = std::make_unique<FakeShareService>();
  auto reachability = std::make_unique<FakeReachability>();
  auto clock = std::make_unique<FakeClock>();
  auto quit = std::make_unique<QuitService>();
  auto adNetwork = std::make_unique<DesktopAdNetwork>();
  // The references are bound while the local pointers still own the objects; after the moves below
  // those pointers are null. Moving a unique_ptr leaves its object at the same address, so the
  // references hold.
  TestServices test{{}, *urlOpener, *share, *reachability, *clock, *quit, *adNetwork};
  test.services.dataDir = dataDir;
  test.services.urlOpener = std::move(urlOpener);
  test.services.share = std::move(share);
  test.services.quit = std::move(quit);
  test.services.reachability = std::move(reachability);
  test.services.clock = std::move(clock);
  test.services.clipboard = std::make_unique<Clipboard>();
  test.services.adNetwork = std::move(adNetwork);
  return test;
}

}  // namespace engine
