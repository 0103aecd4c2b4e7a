#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

namespace engine {

/// Moves a database file and its "-wal" and "-shm" companions out of the way, to
/// "<name>.damaged-<yyyyMMdd-HHmmss>" (plus "-wal"/"-shm"), adding "-2", "-3"... when that name is taken.
/// Returns the new name of the main file, or nothing (with `error` set) when it could not be moved.
std::optional<std::filesystem::path> moveDamagedFileAside(const std::filesystem::path& file,
                                                          std::error_code& error);

}  // namespace engine
