#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Starts a program without waiting for it: argv[0] is looked up in PATH, each element is passed as
/// one argument, no shell is involved. Returns false when it could not be started.
using ProcessLauncher = std::function<bool(const std::vector<std::string>& argv)>;

/// The real launcher (posix_spawnp). Children that have ended are reaped on later calls.
bool spawnProcess(const std::vector<std::string>& argv);

}  // namespace engine
