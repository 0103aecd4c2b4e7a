#include "engine/platform/clock.h"

#include <algorithm>
#include <ctime>

namespace engine {
namespace {

DateTime dateTimeOf(const std::tm& t) {
  // A leap second is shown as the last second of its minute; DateTime has no 60.
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, std::min(t.tm_sec, 59)};
}

}  // namespace

LocalMoment SystemClock::moment() const {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{}, utc{};
  localtime_r(&seconds, &local);
  gmtime_r(&seconds, &utc);
  const DateTime time = dateTimeOf(local);
  // The two readings of one moment differ by the zone's offset (tm_gmtoff is not everywhere).
  return {time, static_cast<int>(time.toSeconds() - dateTimeOf(utc).toSeconds())};
}

}  // namespace engine
