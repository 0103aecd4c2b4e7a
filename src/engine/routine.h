#pragma once
// Routines: cooperative C++20 coroutines run by the engine's scheduler on the
// main thread. A routine runs at once up to its first wait, then resumes in the
// frame phase its wait names (see Scheduler). It ends with its owner, also when
// the owner is deactivated.
//
//   engine::Routine Blink(Ref<GameObject> go) {
//     co_await engine::wait::seconds(0.5f);
//     co_await engine::wait::nextFrame();
//     co_await OtherRoutine();   // runs the child to its end first
//   }

#include <coroutine>
#include <exception>
#include <limits>
#include <utility>

namespace engine {

class Scheduler;
struct RoutineEntry;

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> parent;  // the routine awaiting this one, if any
    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it inline; the parent goes on when the child ends.
  bool await_ready() const noexcept { return done(); }
  bool await_suspend(std::coroutine_handle<> parent);
  void await_resume() const noexcept {}

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, Seconds, EndOfFrame, PhysicsStep };

namespace wait {

struct Awaiter {
  WaitKind kind;
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const;
  void await_resume() const noexcept {}
};

/// Resumes in the first frame whose game time is at least `s` seconds later.
inline Awaiter seconds(double s) {
  return {WaitKind::Seconds, s};
}
/// Resumes in the next frame, after the frame updates.
inline Awaiter nextFrame() {
  return {WaitKind::NextFrame};
}
/// Like nextFrame, for a routine that only adds up the frames' time until `s` seconds have
/// passed: where the frame loop may rest (a window with nothing to show), this wait lets it run
/// no frame for up to `s` seconds, and the frame that ends the rest has all of it as deltaTime.
inline Awaiter nextFrameOrRest(double s) {
  return {WaitKind::NextFrame, s};
}
/// Like nextFrame, for a routine that only looks at what frames changed: a loop resting with
/// nothing changing need not wake it at all.
inline Awaiter nextFrameOrRest() {
  return {WaitKind::NextFrame, std::numeric_limits<double>::infinity()};
}
/// Resumes at the end of this frame, after drawing.
inline Awaiter endOfFrame() {
  return {WaitKind::EndOfFrame};
}
/// Resumes after the next physics step and its contact calls.
inline Awaiter physicsStep() {
  return {WaitKind::PhysicsStep};
}

}  // namespace wait
}  // namespace engine
