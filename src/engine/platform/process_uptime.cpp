#include "engine/platform/process_uptime.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#ifdef __linux__
#include <ctime>
#include <unistd.h>
#endif

namespace engine {

namespace {

const auto g_loaded = std::chrono::steady_clock::now();

#ifdef __linux__
/// Start time from /proc (clock ticks since boot), as seconds since boot; < 0 when unknown.
double startSinceBoot() {
  std::ifstream in("/proc/self/stat");
  std::string line;
  if (!std::getline(in, line)) return -1;
  // The command name may hold spaces: the fields that follow start after its closing ')'.
  size_t close = line.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(line.substr(close + 2));
  std::string field;
  // Field 3 (state) comes first here; the start time is field 22.
  for (int i = 3; i < 22 && fields >> field; ++i) {
  }
  unsigned long long ticks = 0;
  if (!(fields >> ticks)) return -1;
  long hz = sysconf(_SC_CLK_TCK);
  return hz > 0 ? static_cast<double>(ticks) / static_cast<double>(hz) : -1;
}
#endif

}  // namespace

double processUptimeSeconds() {
#ifdef __linux__
  static const double start = startSinceBoot();
  timespec now{};
  if (start >= 0 && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
    double since = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - start;
    if (since >= 0) return since;
  }
#endif
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_loaded).count();
}

}  // namespace engine
