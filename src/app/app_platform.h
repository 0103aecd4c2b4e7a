#pragma once
// The machine the game runs on: its platform services and where the progress is kept. The desktop's
// are in app_platform.cpp; a browser's in web/app_platform.cpp (the web build takes that one instead).

#include "app/options.h"

#include "engine/platform/platform_services.h"

#include <string>

namespace engine {
class SettingsStore;
}

namespace hexpop {

/// The services, keeping their files in the data folder (--data-dir on a desktop).
engine::PlatformServices makePlatform(const Options& options);

/// Opens the progress store in the services' data folder. Returns a line for the player to see once
/// the first scene is up (empty when there is nothing to say); trouble that comes later is shown as
/// it comes.
std::string openProgress(engine::SettingsStore& store, const engine::PlatformServices& services);

/// Closes the progress store at the end of the run: what could not be saved yet is tried for a moment
/// and named in the log.
void closeProgress(engine::SettingsStore& store);

}  // namespace hexpop
