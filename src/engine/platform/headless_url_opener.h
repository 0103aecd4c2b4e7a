#pragma once

#include "engine/platform/log.h"
#include "engine/platform/url_opener.h"

namespace engine {

/// A run with no window (tests, tools, replays) opens no browser: it says in one line what it would
/// have opened and answers as the desktop opener would.
class HeadlessUrlOpener final : public UrlOpener {
 public:
  bool open(std::string_view url) override {
    if (!isOpenableUrl(url)) {
      log::warn("platform", "refused to open {:?}: only https:// addresses are opened", url);
      return false;
    }
    log::info("platform", "headless: would open {}", url);
    return true;
  }
};

}  // namespace engine
