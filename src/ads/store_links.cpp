/*
 * Opens addresses through the platform's URL opener. `openStorePage` appends the id to the store
 * prefix from the settings and goes through `openAddress`, which warns and returns false without
 * an engine, platform or opener.
 */
#include "ads/store_links.h"

#include "ads/LevelEditorBase.h"

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"

#include <string>

namespace ads {

bool openAddress(std::string_view url) {
  engine::PlatformServices* p = engine::Engine::hasCurrent() ? engine::current().platform() : nullptr;
  if (!p || !p->urlOpener) {
    engine::log::warn("ads", "no way to open '{}'", url);
    return false;
  }
  return p->urlOpener->open(url);
}

bool openStorePage(std::string_view storeId) {
  if (storeId.empty() || !LevelEditorBase::THIS) {
    engine::log::warn("ads", "no store page to open");
    return false;
  }
  return openAddress(LevelEditorBase::THIS->storeDetailsUrl + std::string(storeId));
}

}  // namespace ads
