#pragma once

#include "engine/platform/share_service.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

/// Where a backup the player asks for goes, and where one to restore comes from: a file of the data
/// folder on a desktop (the player copies it elsewhere), the browser's downloads and its file
/// picker in a page (a file kept inside the page would go with the site's data).
class BackupFiles {
 public:
  /// What a look for a backup found.
  struct Found {
    enum class Kind {
      File,        ///< `file` holds the backup, to be read during the call only
      NoneYet,     ///< nothing was backed up where `file` is
      NoneChosen,  ///< the player closed the file picker
    };
    Kind kind = Kind::NoneChosen;
    std::filesystem::path file;
  };
  using OnFound = std::function<void(const Found&)>;

  /// A picked file larger than this may arrive as its first kMaxBytes + 1 bytes: enough for the
  /// reader to see that it is too large, without reading a film into memory.
  static constexpr std::uintmax_t kMaxBytes = 4 << 20;

  virtual ~BackupFiles() = default;
  /// Where to write the backup `name` (a bare file name) before `keep`; `dataDir` is the data folder.
  virtual std::filesystem::path draft(const std::filesystem::path& dataDir, std::string_view name) const = 0;
  /// Gives the player the backup written at `draft`. Where it went, or nothing when it could not be
  /// handed over (the reason is logged).
  virtual std::optional<SharedPlace> keep(const std::filesystem::path& draft, std::string_view name) = 0;
  /// Looks for a backup `name` to restore and calls `found` once with what it found: before it
  /// returns where a backup has a place of its own, later where the player picks one (not at all if
  /// the browser never says). A new look replaces one still unanswered. Call it from the player's
  /// tap: a browser opens its file picker only then.
  virtual void find(const std::filesystem::path& dataDir, std::string_view name, OnFound found) = 0;
};

}  // namespace engine
