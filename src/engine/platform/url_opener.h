#pragma once

#include <string_view>

namespace engine {

/// Opens a web or store page in the system's browser.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  /// Opens `url` if `isOpenableUrl(url)`; otherwise logs one line and returns false. True means the
  /// request was handed to the system, not that a page appeared.
  virtual bool open(std::string_view url) = 0;
};

/// Only "https://" followed by something, with no control characters, is opened: other schemes
/// (http, file, javascript:) could reach local files or run code.
bool isOpenableUrl(std::string_view url);

}  // namespace engine
