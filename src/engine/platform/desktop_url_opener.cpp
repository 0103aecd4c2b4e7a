/*
 * Lets only URLs that pass isOpenableUrl reach the launcher; the launcher's result says whether
 * the program started, not whether a page opened.
 */
#include "engine/platform/desktop_url_opener.h"

#include "engine/platform/log.h"

#include <utility>

namespace engine {

DesktopUrlOpener::DesktopUrlOpener(ProcessLauncher launcher) : launcher_(std::move(launcher)) {}

bool DesktopUrlOpener::open(std::string_view url) {
  if (!isOpenableUrl(url)) {
    log::warn("platform", "refused to open {:?}: only https:// addresses are opened", url);
    return false;
  }
  return launcher_({"xdg-open", std::string(url)});
}

}  // namespace engine
