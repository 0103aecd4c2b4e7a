#pragma once

#include "engine/platform/date_time.h"

#include <cstdint>

namespace engine {

/// The device's clock: its local date and time and the time zone's offset (for timers that run while
/// the game is closed).
class Clock {
 public:
  virtual ~Clock() = default;
  /// Now, with the offset from UTC in force now.
  virtual LocalMoment moment() const = 0;
  /// Now, local date and time.
  DateTime now() const { return moment().local; }
};

/// The system's local time.
class SystemClock final : public Clock {
 public:
  LocalMoment moment() const override;
};

/// Test double: a clock that stands still until set or advanced; its zone is UTC until changed.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(DateTime start = {2024, 1, 1, 12, 0, 0}) : now_{start, 0} {}
  LocalMoment moment() const override { return now_; }
  /// Sets the local time (the device's clock set by hand), keeping the zone.
  void set(DateTime time) { now_.local = time; }
  void advance(std::int64_t seconds) { now_.local = now_.local.plusSeconds(seconds); }
  /// Moves to another time zone, or in or out of daylight saving time: the same moment, another local
  /// time.
  void setUtcOffset(int seconds) {
    now_.local = now_.local.plusSeconds(seconds - now_.utcOffsetSeconds);
    now_.utcOffsetSeconds = seconds;
  }

 private:
  LocalMoment now_;
};

}  // namespace engine
