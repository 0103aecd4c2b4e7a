#pragma once
// The --report JSON: one object on one line, written when the program ends.

#include "engine/sdl/run_loop.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace hexpop {

/// frames, frames_drawn, sim_seconds, wall_seconds, frame_ms_p50, frame_ms_p99, rss_mb, peak_rss_mb,
/// renderer; in a window also window_shown_seconds and first_frame_seconds (from the launch).
/// Callers add their own keys.
nlohmann::json makeReport(const engine::RunStats& stats);
/// Writes the report to `target` ("-" is standard output); false (one log line) on an I/O error.
bool writeReport(const nlohmann::json& report, const std::string& target);
/// Adds the report as one more line at the end of `target` (figures asked for during a run).
bool appendReport(const nlohmann::json& report, const std::string& target);

/// The value below which `p` percent of the values lie (nearest rank); 0 for none.
double percentile(std::vector<double> values, double p);
/// Highest resident memory of this process so far, in MiB.
double peakRssMb();
/// Resident memory of this process now, in MiB (0 where the system does not say).
double rssMb();

}  // namespace hexpop
