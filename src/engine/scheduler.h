#pragma once
// Runs routines and delayed calls on the engine clock.

#include "engine/ref.h"
#include "engine/routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;

/// One top-level routine with the innermost routine it is currently running.
struct RoutineEntry {
  Component* owner = nullptr;
  std::weak_ptr<char> ownerAlive;
  Routine::Handle top;
  std::coroutine_handle<> leaf;
  WaitKind wait = WaitKind::None;
  double wakeTime = 0;
  long waitFrame = 0;    // the frame the wait began; frame waits resume in a later one
  double restUntil = 0;  // a frame wait that lets the loop rest until then (nextFrameOrRest)
  bool running = false;
  bool cancelled = false;
  unsigned id = 0;
};

/// Identifies a started routine so it can be stopped; 0 is none.
using RoutineId = unsigned;

class Scheduler {
 public:
  ~Scheduler();

  /// Runs `r` at once up to its first wait. Returns 0 if it already ended.
  RoutineId start(Component* owner, Routine r, double now);
  void stop(RoutineId id);
  void stopAll(const Component* owner);
  bool isRunning(RoutineId id) const;
  size_t count() const;

  /// Resumes every routine whose wait is `kind` (and, for seconds, is due).
  void resume(WaitKind kind, double now);

  /// Delayed calls: `fn` runs once `delay` seconds of game time have passed
  /// (then every `repeat` seconds when repeat > 0), until cancelled or the owner dies.
  void invoke(Component* owner, std::string name, double at, double repeat, std::function<void()> fn);
  void cancelInvoke(const Component* owner, const std::string& name);  // empty name: all of owner
  bool isInvoking(const Component* owner, const std::string& name) const;
  void runInvokes(double now);

  /// Game seconds from `now` until a routine or a delayed call is due: 0 while one waits for the
  /// next frame (unless it lets the loop rest), the end of a frame or a physics step; infinity
  /// when nothing waits.
  double restFor(double now) const;

  /// The entry whose routine is executing now; waits record themselves in it.
  static RoutineEntry* current;
  /// The frame being run (set by the engine).
  static long frame;

 private:
  void run(RoutineEntry& e, double now);
  void sweep();

  struct Invoke {
    const Component* owner;
    std::weak_ptr<char> ownerAlive;
    std::string name;
    double at, repeat;
    std::function<void()> fn;
    bool cancelled = false;
  };
  std::vector<std::unique_ptr<RoutineEntry>> entries_;
  std::vector<std::unique_ptr<Invoke>> invokes_;
  unsigned nextId_ = 1;
  int depth_ = 0;
  double now_ = 0;
};

}  // namespace engine
