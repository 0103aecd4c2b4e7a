#pragma once

#include <string>

namespace hexpop {

/// Draws every picture of the game's catalogue on one PNG, each with its name under it, as the
/// game would draw it (SVG through the installed rasteriser). False, with one log line, when
/// the file cannot be written.
bool writeArtSheet(const std::string& path);

}  // namespace hexpop
