#pragma once

#include <filesystem>

namespace engine {

/// The folder that holds the game's assets (the "Levels" folder, fonts, art):
/// `$HEXPOP_ASSETS` when set, else the first of `<exe dir>/assets` (the build tree),
/// `<exe dir>/../share/games/hexpop` (an installed or moved copy in Debian's games layout) and
/// `<exe dir>/../share/hexpop` (the plain layout) that has a "Levels" folder. When none
/// has, one log line names the places looked at and the build-tree path is returned, so the first
/// missing resource is named by its own line.
std::filesystem::path findAssetDir();

/// The folder of the running executable; empty when the system cannot tell.
std::filesystem::path executableDir();

}  // namespace engine
