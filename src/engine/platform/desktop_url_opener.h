#pragma once

#include "engine/platform/process_launcher.h"
#include "engine/platform/url_opener.h"

namespace engine {

/// Hands the URL to `xdg-open` as its single argument.
class DesktopUrlOpener final : public UrlOpener {
 public:
  /// `launcher` starts the program; tests pass a recording one to see the argv without running it.
  explicit DesktopUrlOpener(ProcessLauncher launcher = spawnProcess);
  bool open(std::string_view url) override;

 private:
  ProcessLauncher launcher_;
};

}  // namespace engine
