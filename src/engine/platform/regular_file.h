#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

/// Reads a whole regular file of at most `maxBytes`. Anything else (a folder, a FIFO, a device such
/// as /dev/zero, a larger file, an unreadable one) gives nothing and a short reason in `problem`
/// ("not a regular file", "larger than 1 MiB", "Permission denied"); `missing`, when given, tells
/// whether the file does not exist at all. Never blocks on a FIFO.
std::optional<std::string> readRegularFile(const std::string& path, std::size_t maxBytes,
                                           std::string& problem, bool* missing = nullptr);

/// "1 MiB", "64 MiB", "512 bytes": a size limit as a person reads it.
std::string sizeText(std::size_t bytes);

}  // namespace engine
