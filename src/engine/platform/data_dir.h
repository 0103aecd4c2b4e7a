#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// The application identifier used for store pages, unless a setting says otherwise.
inline constexpr std::string_view kDefaultApplicationId = "com.hexpop.game";

/// The persistent data folder: "$XDG_DATA_HOME/hexpop" when that variable holds an absolute path,
/// else "$HOME/.local/share/hexpop". Created if missing (a failure is logged and the path is
/// still returned, so later writes fail with their own line). `--data-dir` replaces it in the app.
std::filesystem::path defaultDataDir();

}  // namespace engine
