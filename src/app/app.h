#pragma once
// One run of the program: opens the store and the platform services, builds the
// engine with a window (or headless), loads the first scene, runs the frames,
// then writes the report and flushes the progress.

#include "app/options.h"

namespace hexpop {

/// The program's exit code: 0 on a normal end (frame limit, window closed, SIGTERM, quit
/// requested), 1 when the window or the screenshot failed, 2 for an unknown scene.
int runApp(const Options& options);

/// Parses the command line and runs; what main() does.
int runMain(int argc, const char* const* argv);

}  // namespace hexpop
