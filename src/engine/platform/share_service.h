#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Recommends the game through the system's share sheet.
class ShareService {
 public:
  virtual ~ShareService() = default;
  /// Shares a text with a subject line. Returns false when it could not be handed over.
  virtual bool shareText(std::string_view subject, std::string_view text) = 0;
  /// Shares a PNG picture with an accompanying text. Returns false when the file is missing or
  /// could not be handed over.
  virtual bool shareImage(const std::filesystem::path& png, std::string_view text) = 0;
  /// A short line for the player saying where the last share went (empty: nothing to say).
  virtual std::string lastNotice() const { return {}; }
};

}  // namespace engine
