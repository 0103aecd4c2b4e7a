#include "app/app_platform.h"

#include "ui/Notice.h"

#include "engine/web/web_services.h"
#include "engine/web/web_storage.h"

#include <string>

namespace hexpop {

engine::PlatformServices makePlatform(const Options& o) {
  return engine::web::makeWebServices(engine::parseAdsMode(o.ads).value_or(engine::AdsMode::On));
}

std::string openProgress(engine::SettingsStore& store, const engine::PlatformServices&) {
  return engine::web::keepProgress(store, [](std::string_view line) { Notice::Show(std::string(line)); });
}

}  // namespace hexpop
