/*
 * Builds the set of services a test runs on: each fake is created as a local first, so that the
 * result can both own it and refer to it by its own type.
 */
#include "engine/platform/platform_services.h"

#include "engine/platform/desktop_backup_files.h"

namespace engine {

TestServices makeTestServices(const std::filesystem::path& dataDir) {
  auto urlOpener = std::make_unique<FakeUrlOpener>();
  auto share = std::make_unique<FakeShareService>();
  auto reachability = std::make_unique<FakeReachability>();
  auto clock = std::make_unique<FakeClock>();
  auto quit = std::make_unique<QuitService>();
  auto adNetwork = std::make_unique<DesktopAdNetwork>();
  // The references must be bound before the moves below, which leave the local pointers null.
  // Moving a unique_ptr does not move its object.
  TestServices test{{}, *urlOpener, *share, *reachability, *clock, *quit, *adNetwork};
  test.services.dataDir = dataDir;
  test.services.urlOpener = std::move(urlOpener);
  test.services.share = std::move(share);
  test.services.quit = std::move(quit);
  test.services.reachability = std::move(reachability);
  test.services.clock = std::move(clock);
  test.services.clipboard = std::make_unique<Clipboard>();
  test.services.adNetwork = std::move(adNetwork);
  test.services.backups = std::make_unique<DesktopBackupFiles>();
  return test;
}

}  // namespace engine
