#pragma once

#include "engine/platform/clipboard.h"
#include "engine/platform/share_service.h"

#include <filesystem>

namespace engine {

/// A desktop has no share sheet, so it does what a desktop user expects instead: a text goes to the
/// clipboard (when there is one), a picture stays where it was written, and `lastPlace` says where
/// each went, for the game to tell. Both are also kept under "<data folder>/shared/": texts in
/// "text.txt" (subject on the first line), pictures under their own name with the text beside them
/// as "image.txt".
class DesktopShareService final : public ShareService {
 public:
  /// `clipboard` may be null (then the text is only saved) and must outlive the service.
  explicit DesktopShareService(std::filesystem::path dataDir, Clipboard* clipboard = nullptr);
  bool shareText(std::string_view subject, std::string_view text) override;
  bool shareImage(const std::filesystem::path& png, std::string_view text) override;
  SharedPlace lastPlace() const override { return place_; }

  /// "<data folder>/shared".
  std::filesystem::path sharedDir() const { return dataDir_ / "shared"; }

 private:
  bool writeText(const std::filesystem::path& file, std::string_view content);

  std::filesystem::path dataDir_;
  Clipboard* clipboard_;
  SharedPlace place_;
};

}  // namespace engine
