#pragma once
// The --report JSON: one object on one line, written when the program ends.

#include "engine/sdl/run_loop.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace hexpop {

/// frames, sim_seconds, wall_seconds, frame_ms_p50, frame_ms_p99, peak_rss_mb. Callers add their own keys.
nlohmann::json makeReport(const engine::RunStats& stats);
/// Writes the report to `target` ("-" is standard output); false (one log line) on an I/O error.
bool writeReport(const nlohmann::json& report, const std::string& target);

/// The value below which `p` percent of the values lie (nearest rank); 0 for none.
double percentile(std::vector<double> values, double p);
/// Highest resident memory of this process so far, in MiB.
double peakRssMb();

}  // namespace hexpop
