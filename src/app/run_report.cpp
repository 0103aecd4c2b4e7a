#include "app/run_report.h"

#include "engine/platform/log.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sys/resource.h>

namespace hexpop {

namespace {
double rounded(double v, int decimals) {
  double f = std::pow(10.0, decimals);
  return std::round(v * f) / f;
}
}  // namespace

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(values.size()));
  size_t index = rank < 1 ? 0 : static_cast<size_t>(rank) - 1;
  return values[std::min(index, values.size() - 1)];
}

double peakRssMb() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports KiB
}

nlohmann::json makeReport(const engine::RunStats& stats) {
  return {
      {"frames", stats.frames},
      {"sim_seconds", rounded(stats.simSeconds, 4)},
      {"wall_seconds", rounded(stats.wallSeconds, 4)},
      {"frame_ms_p50", rounded(percentile(stats.frameMs, 50), 4)},
      {"frame_ms_p99", rounded(percentile(stats.frameMs, 99), 4)},
      {"peak_rss_mb", rounded(peakRssMb(), 1)},
  };
}

bool writeReport(const nlohmann::json& report, const std::string& target) {
  std::string line = report.dump();
  if (target == "-") {
    std::cout << line << std::endl;
    return true;
  }
  std::ofstream out(target, std::ios::trunc);
  out << line << '\n';
  out.close();
  if (!out) {
    engine::log::error("app", "cannot write the report to '{}'", target);
    return false;
  }
  return true;
}

}  // namespace hexpop
