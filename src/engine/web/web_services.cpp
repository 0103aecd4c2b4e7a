/*
 * Builds the set of services a page runs with and hands it to the caller. The clipboard has to
 * exist before the share service, which holds a reference to it.
 */
#include "engine/web/web_services.h"

#include "engine/web/web_backup_files.h"
#include "engine/web/web_reachability.h"
#include "engine/web/web_share_service.h"
#include "engine/web/web_storage.h"
#include "engine/web/web_url_opener.h"

#include <emscripten.h>
#include <string>

namespace engine::web {
namespace {

EM_JS(int, js_copy_text, (const char* text),
      { return Module.hexpopWeb.copyText(UTF8ToString(text)) ? 1 : 0; });

}  // namespace

PlatformServices makeWebServices(AdsMode ads) {
  PlatformServices services;
  services.dataDir = dataDir();
  services.urlOpener = std::make_unique<WebUrlOpener>();
  services.clipboard = std::make_unique<Clipboard>();
  services.clipboard->system = [](std::string_view text) {
    // A string_view need not end in a zero byte, so the copy supplies one; it lives until the call
    // has returned.
    return js_copy_text(std::string(text).c_str()) == 1;
  };
  // Refers to the object the pointer owns, so moving `services` keeps it valid.
  services.share = std::make_unique<WebShareService>(*services.clipboard);
  services.quit = std::make_unique<QuitService>();
  services.reachability = std::make_unique<WebReachability>();
  services.clock = std::make_unique<SystemClock>();
  services.adNetwork = std::make_unique<DesktopAdNetwork>(ads);
  services.backups = std::make_unique<WebBackupFiles>();
  return services;
}

}  // namespace engine::web
