#pragma once
// One run of the program: opens the store and the platform services, builds the
// engine with a window (or headless), loads the first scene, runs the frames,
// then writes the report and flushes the progress.

#include "app/options.h"

#include <functional>

namespace engine {
class SettingsStore;
}

namespace hexpop {

/// Called once the store is open, before anything reads it (tests watch what is saved through it).
using StoreHook = std::function<void(engine::SettingsStore& store)>;

/// The program's exit code: 0 on a normal end (frame limit, window closed, SIGTERM, quit
/// requested), 1 when the window or the screenshot failed, 2 for an unknown scene.
int runApp(const Options& options, const StoreHook& storeOpened = {});

/// Parses the command line and runs; what main() does.
int runMain(int argc, const char* const* argv);

}  // namespace hexpop
