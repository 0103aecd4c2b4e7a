#pragma once

#include "engine/platform/url_opener.h"

#include <string>
#include <vector>

namespace engine {

/// Test double: records every URL asked for and answers like the desktop opener would, without
/// opening anything.
class FakeUrlOpener final : public UrlOpener {
 public:
  bool open(std::string_view url) override {
    requested.emplace_back(url);
    return isOpenableUrl(url);
  }

  std::vector<std::string> requested;
};

}  // namespace engine
