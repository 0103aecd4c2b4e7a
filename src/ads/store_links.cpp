/*
 * Builds store page addresses and passes them to the platform's URL opener; openStorePage also
 * goes through openAddress, which logs and returns false when there is no opener.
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

std::string storePageAddress(std::string_view storeId) {
  // Without settings the default comes from a temporary object; the conditional then yields a
  // string of its own, which this const reference keeps alive until the return.
  const std::string& page =
      LevelEditorBase::THIS ? LevelEditorBase::THIS->storeDetailsUrl : LevelEditorBase().storeDetailsUrl;
  return page + std::string(storeId);
}

std::string ownStorePageAddress() {
  engine::PlatformServices* p = engine::Engine::hasCurrent() ? engine::current().platform() : nullptr;
  return storePageAddress(p ? p->applicationId : std::string(engine::kDefaultApplicationId));
}

bool openStorePage(std::string_view storeId) {
  // An empty id would give an address that names no app.
  if (storeId.empty() || !LevelEditorBase::THIS) {
    engine::log::warn("ads", "no store page to open");
    return false;
  }
  return openAddress(storePageAddress(storeId));
}

}  // namespace ads
