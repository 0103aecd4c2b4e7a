#include "app/app_platform.h"

#include "engine/store/settings_store.h"

namespace hexpop {

engine::PlatformServices makePlatform(const Options& o) {
  std::filesystem::path dataDir = o.dataDir.empty() ? engine::defaultDataDir() : o.dataDir;
  return engine::makeDesktopServices(dataDir, engine::parseAdsMode(o.ads).value_or(engine::AdsMode::On));
}

std::string openProgress(engine::SettingsStore& store, const engine::PlatformServices& services) {
  // A second copy of the game on the same folder is told in the log; both play on.
  store.open(services.dataDir / "settings.db");
  return {};
}

void closeProgress(engine::SettingsStore& store) {
  store.close();
}

}  // namespace hexpop
