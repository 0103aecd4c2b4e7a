#pragma once

#include "engine/platform/date_time.h"

#include <cstdint>

namespace engine {

/// The local date and time of the device (for timers that run while the game is closed).
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() const = 0;
};

/// The system's local time.
class SystemClock final : public Clock {
 public:
  DateTime now() const override;
};

/// Test double: a clock that stands still until set or advanced.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(DateTime start = {2024, 1, 1, 12, 0, 0}) : now_(start) {}
  DateTime now() const override { return now_; }
  void set(DateTime time) { now_ = time; }
  void advance(std::int64_t seconds) { now_ = now_.plusSeconds(seconds); }

 private:
  DateTime now_;
};

}  // namespace engine
