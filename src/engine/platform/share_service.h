#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Where a share went, for the game to tell the player.
struct SharedPlace {
  enum class Kind {
    Sheet,      ///< handed to the system's share sheet: it speaks for itself
    Clipboard,  ///< copied, to be pasted
    File,       ///< kept in `file`
    Download,   ///< handed to the browser's downloads as `file` (a name only)
  };
  Kind kind = Kind::Sheet;
  std::filesystem::path file;
};

/// Recommends the game through the system's share sheet.
class ShareService {
 public:
  virtual ~ShareService() = default;
  /// Shares a text with a subject line. Returns false when it could not be handed over.
  virtual bool shareText(std::string_view subject, std::string_view text) = 0;
  /// Shares a PNG picture with an accompanying text. Returns false when the file is missing or
  /// could not be handed over.
  virtual bool shareImage(const std::filesystem::path& png, std::string_view text) = 0;
  /// Where the last share that worked went.
  virtual SharedPlace lastPlace() const { return {}; }
};

}  // namespace engine
