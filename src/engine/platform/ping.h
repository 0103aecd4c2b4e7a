#pragma once

#include <string_view>

namespace engine {

/// What a ping reports when polled.
struct PingResult {
  enum class State { Idle, Pending, Done };
  State state = State::Idle;
  bool ok = false;  // Done: the address answered
  int ms = 0;       // Done: time from start to the answer (or to giving up)

  bool isDone() const { return state == State::Done; }
};

/// One round trip to an address, started once and then polled every frame; never blocks the frame.
class Ping {
 public:
  virtual ~Ping() = default;
  /// Starts a ping, dropping any earlier one. An address that cannot be used gives a ping that is
  /// Done with ok = false at once (with one log line); returns false in that case.
  virtual bool start(std::string_view address) = 0;
  /// Idle before `start`; Pending until an answer or the time-out; then Done, and stays Done.
  virtual PingResult poll() = 0;
};

}  // namespace engine
