#pragma once

#include "engine/platform/url_opener.h"

namespace engine::web {

/// Opens a page in a new tab of the browser, with no handle back on the game's page.
class WebUrlOpener final : public UrlOpener {
 public:
  bool open(std::string_view url) override;
};

}  // namespace engine::web
