#pragma once
// How long this process has existed, for start-up figures measured from the launch itself
// (loading and linking included), not from main().

namespace engine {

/// Seconds since the process was started; on systems that do not say, since the program's
/// static data was set up.
double processUptimeSeconds();

}  // namespace engine
