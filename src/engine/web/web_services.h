#pragma once

#include "engine/platform/ad_network.h"
#include "engine/platform/platform_services.h"

namespace engine::web {

/// The services of a page: links in a new tab, the browser's share sheet (or the clipboard and a
/// download), its online state, the page's clipboard, the device's clock, backups through the
/// downloads and the file picker, and the desktop's own advert panels. The data folder is the one
/// kept in IndexedDB (web_storage.h).
PlatformServices makeWebServices(AdsMode ads = AdsMode::On);

}  // namespace engine::web
