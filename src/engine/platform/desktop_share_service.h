#pragma once

#include "engine/platform/share_service.h"

#include <filesystem>

namespace engine {

/// A desktop has no share sheet: what would be shared is saved under "<data folder>/shared/" and
/// logged, so a developer can see it. Texts go to "shared/text.txt" (subject on the first line),
/// pictures are copied there under their own file name with the text beside them as "image.txt".
class DesktopShareService final : public ShareService {
 public:
  explicit DesktopShareService(std::filesystem::path dataDir);
  bool shareText(std::string_view subject, std::string_view text) override;
  bool shareImage(const std::filesystem::path& png, std::string_view text) override;

  /// "<data folder>/shared".
  std::filesystem::path sharedDir() const { return dataDir_ / "shared"; }

 private:
  bool writeText(const std::filesystem::path& file, std::string_view content);

  std::filesystem::path dataDir_;
};

}  // namespace engine
