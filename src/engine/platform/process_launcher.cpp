/*
 * Starts programs without waiting and collects the finished ones at the start of the next call, so
 * an ended child stays a zombie until then.
 */
#include "engine/platform/process_launcher.h"

#include "engine/platform/log.h"

#include <algorithm>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace engine {
namespace {

// Programs we started and have not yet collected, so they do not linger as zombies.
std::vector<pid_t>& runningChildren() {
  static std::vector<pid_t> children;
  return children;
}

void reapFinishedChildren() {
  auto& children = runningChildren();
  // waitpid gives 0 while the child still runs, and only then does it stay listed; its pid (now
  // collected) or -1 (an error) drops it.
  std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace

bool spawnProcess(const std::vector<std::string>& argv) {
  reapFinishedChildren();
  if (argv.empty()) {
    log::error("platform", "cannot start a program: no program given");
    return false;
  }
  std::vector<char*> args;
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t child = 0;
  // posix_spawnp returns the error number itself, so the message below is built from that and not
  // from errno.
  const int error = posix_spawnp(&child, args[0], nullptr, nullptr, args.data(), environ);
  if (error != 0) {
    log::error("platform", "cannot start '{}': {}", argv[0], std::strerror(error));
    return false;
  }
  runningChildren().push_back(child);
  return true;
}

}  // namespace engine
