#pragma once

#include "engine/platform/share_service.h"

namespace engine {
class Clipboard;
}

namespace engine::web {

/// Sharing from a page: the browser's share sheet (Web Share) where it has one, a picture as a PNG
/// file with it. Without one a text goes to the clipboard, and a picture is downloaded as
/// "hexpop.png" with its text on the clipboard; `lastPlace` says which. The picture is read from the
/// data folder and removed there, so it is not copied out to IndexedDB with the progress.
class WebShareService final : public ShareService {
 public:
  /// `clipboard` (the page's) must outlive the service.
  explicit WebShareService(Clipboard& clipboard) : clipboard_(clipboard) {}
  bool shareText(std::string_view subject, std::string_view text) override;
  bool shareImage(const std::filesystem::path& png, std::string_view text) override;
  SharedPlace lastPlace() const override { return place_; }

 private:
  Clipboard& clipboard_;
  SharedPlace place_;
};

}  // namespace engine::web
