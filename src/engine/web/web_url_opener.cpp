/*
 * Opens a link through the page once `isOpenableUrl` accepts it; a refused address is logged and
 * does not reach the browser. The result is whether the page reports it opened.
 */
#include "engine/web/web_url_opener.h"

#include "engine/platform/log.h"

#include <emscripten.h>
#include <string>

namespace engine::web {
namespace {

EM_JS(int, js_open_url, (const char* url), { return Module.hexpopWeb.openUrl(UTF8ToString(url)) ? 1 : 0; });

}  // namespace

bool WebUrlOpener::open(std::string_view url) {
  if (!isOpenableUrl(url)) {
    log::warn("platform", "refused to open {:?}: only https:// addresses are opened", url);
    return false;
  }
  return js_open_url(std::string(url).c_str()) == 1;
}

}  // namespace engine::web
