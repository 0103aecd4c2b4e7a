#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Replaces `path` with `bytes` so that a reader sees either the old file whole or the new one whole:
/// the bytes go to a temporary file in the same folder, are synced, and the temporary file is then
/// renamed over `path`. Every write, the sync and the close are checked (a full disk, `ulimit -f`).
/// A symbolic link or an existing file that is not a regular one (a FIFO, a device, a folder) is
/// refused without being opened, so nothing outside the folder is overwritten and nothing blocks.
/// A replaced file keeps its permissions. On failure the previous file is untouched, no temporary
/// file is left behind, and `problem` says why in a few words ("it is a symbolic link",
/// "No space left on device").
bool writeFileSafely(const std::filesystem::path& path, std::string_view bytes, std::string& problem);

}  // namespace engine
