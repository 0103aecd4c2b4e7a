/*
 * Condenses the figures of a run into one JSON object and writes it as a single line. makeReport
 * reduces the frame times to two percentiles and adds the process's memory as it stands at the
 * call. writeReport and appendReport share writeLine and differ only in whether an existing file
 * is replaced or extended.
 */
#include "app/run_report.h"

#include "engine/language/translation.h"
#include "engine/platform/log.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <limits>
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
  // Ranks count from 1: of 10 values, p = 99 gives ceil(9.9) = 10, so index 9, the largest. p = 0
  // gives rank 0, which the next line maps to the smallest.
  double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(values.size()));
  size_t index = rank < 1 ? 0 : static_cast<size_t>(rank) - 1;
  return values[std::min(index, values.size() - 1)];
}

double peakRssMb() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports KiB
}

double rssMb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kib = 0;
      status >> kib;
      return kib / 1024.0;
    }
    // Drops the rest of the line, so only the first word of each line is compared as a key.
    status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return 0;
}

nlohmann::json makeReport(const engine::RunStats& stats) {
  nlohmann::json report = {
      {"frames", stats.frames},
      {"frames_drawn", stats.framesDrawn},
      {"pixels_presented", stats.pixelsPresented},
      {"sim_seconds", rounded(stats.simSeconds, 4)},
      {"wall_seconds", rounded(stats.wallSeconds, 4)},
      {"frame_ms_p50", rounded(percentile(stats.frameMs, 50), 4)},
      {"frame_ms_p99", rounded(percentile(stats.frameMs, 99), 4)},
      {"rss_mb", rounded(rssMb(), 1)},
      {"peak_rss_mb", rounded(peakRssMb(), 1)},
      {"renderer", stats.renderer},
      {"language", engine::languageCode()},
  };
  // A negative time leaves its key out of the report.
  if (stats.windowShownSeconds >= 0) report["window_shown_seconds"] = rounded(stats.windowShownSeconds, 3);
  if (stats.firstFrameSeconds >= 0) report["first_frame_seconds"] = rounded(stats.firstFrameSeconds, 3);
  return report;
}

namespace {
bool writeLine(const nlohmann::json& report, const std::string& target, std::ios::openmode mode) {
  std::string line = report.dump();
  if (target == "-") {
    std::cout << line << std::endl;
    return true;
  }
  std::ofstream out(target, mode);
  out << line << '\n';
  // Closing flushes the buffer, so a write that fails only then, as on a full disk, still reaches
  // the check below.
  out.close();
  if (!out) {
    engine::log::error("app", "cannot write the report to '{}'", target);
    return false;
  }
  return true;
}
}  // namespace

bool writeReport(const nlohmann::json& report, const std::string& target) {
  return writeLine(report, target, std::ios::trunc);
}

bool appendReport(const nlohmann::json& report, const std::string& target) {
  return writeLine(report, target, std::ios::app);
}

}  // namespace hexpop
