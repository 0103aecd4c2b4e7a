/*
 * Picks the per-user data folder from the environment and makes sure it exists, reporting a
 * failure only through the log.
 */
#include "engine/platform/data_dir.h"

#include "engine/platform/log.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

std::filesystem::path homeDir() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  // When HOME is unset or empty the password database is asked; the current directory is the last
  // resort.
  if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
  return std::filesystem::current_path();
}

std::filesystem::path dataHome() {
  // A relative XDG_DATA_HOME is invalid and must be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return xdg;
  return homeDir() / ".local" / "share";
}

}  // namespace

std::filesystem::path defaultDataDir() {
  const std::filesystem::path dir = dataHome() / "hexpop";
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  // An existing folder is no error, so the error code is tested, not the returned bool.
  if (error) log::error("platform", "cannot create the data folder '{}': {}", dir.string(), error.message());
  return dir;
}

}  // namespace engine
