/*
 * Finds the game data by probing folders relative to the running executable, so a moved install
 * tree still works. Nothing is cached: each call reads the environment and disk again.
 */
#include "engine/platform/asset_dir.h"

#include "engine/platform/log.h"

#include <array>
#include <cstdlib>
#include <system_error>

namespace engine {

std::filesystem::path executableDir() {
  std::error_code error;
  // Linux's link to the running binary; the error_code overload reports failure without throwing.
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : exe.parent_path();
}

std::filesystem::path findAssetDir() {
  // An empty variable counts as unset; any other value is returned without checking for "Levels".
  if (const char* forced = std::getenv("HEXPOP_ASSETS"); forced && *forced) return forced;
  // If this is empty, the candidates become relative to the working directory.
  const std::filesystem::path exeDir = executableDir();
  // The build tree, then Debian's layout for games (<prefix>/games, <prefix>/share/games/hexpop),
  // then the plain one (<prefix>/bin, <prefix>/share/hexpop).
  const std::filesystem::path share = exeDir.parent_path() / "share";
  // For /usr/games/hexpop, share is /usr/share, giving /usr/share/games/hexpop second.
  const std::array candidates{exeDir / "assets", share / "games" / "hexpop", share / "hexpop"};
  for (const auto& dir : candidates) {
    std::error_code error;
    if (std::filesystem::is_directory(dir / "Levels", error)) return dir;
  }
  log::error("resources", "no game data found in '{}', '{}' or '{}'; set HEXPOP_ASSETS to its folder",
             candidates[0].string(), candidates[1].string(), candidates[2].string());
  return candidates[0];
}

}  // namespace engine
