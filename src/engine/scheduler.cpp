/*
 * Drives coroutines and timed calls from the engine's clock. start() runs a routine to its first
 * wait; the awaiter records that wait in the entry `current` points to, and resume() later
 * continues the innermost routine of entries that are due, climbing back to parents as children
 * end. Cancelling a routine only sets a flag: sweep() destroys its frame once depth_ is back to 0,
 * so the loops here never lose an entry they stand on. Delayed calls have their own list, flagged
 * alike and erased at the end of runInvokes().
 */
#include "engine/scheduler.h"

#include "engine/component.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace engine {

RoutineEntry* Scheduler::current = nullptr;
long Scheduler::frame = 0;

// Runs the child at once, inside the parent's co_await. Returning false lets the parent continue
// without suspending; true leaves it suspended, with `leaf` at the innermost waiting routine,
// until run() climbs back to it.
bool Routine::await_suspend(std::coroutine_handle<> parent) {
  RoutineEntry* e = Scheduler::current;
  assert(e && "a routine can only await another routine from inside the scheduler");
  handle_.promise().parent = parent;
  e->leaf = handle_;
  e->wait = WaitKind::None;
  handle_.resume();
  if (handle_.done()) {
    // Finished without waiting: the parent goes on inline (no deep symmetric transfer).
    e->leaf = parent;
    return false;
  }
  return true;
}

void wait::Awaiter::await_suspend(std::coroutine_handle<>) const {
  RoutineEntry* e = Scheduler::current;
  assert(e && "routine waits only work inside routines started by the engine");
  e->wait = kind;
  e->waitFrame = Scheduler::frame;
  // wakeTime still holds the time run() put there, so restUntil must be worked out before the next
  // line overwrites it. Resumed at 10, seconds(0.5) gives wakeTime 10.5, while nextFrameOrRest(2)
  // gives restUntil 12 and wakeTime 0.
  e->restUntil = kind == WaitKind::NextFrame && seconds > 0 ? e->wakeTime + seconds : 0;
  e->wakeTime = kind == WaitKind::Seconds ? e->wakeTime + seconds : 0;
}

Scheduler::~Scheduler() {
  for (auto& e : entries_)
    if (e->top) e->top.destroy();
}

RoutineId Scheduler::start(Component* owner, Routine r, double now) {
  if (r.done()) return 0;
  auto e = std::make_unique<RoutineEntry>();
  e->owner = owner;
  if (owner) e->ownerAlive = owner->aliveToken();
  e->top = r.release();
  e->leaf = e->top;
  e->id = nextId_++;
  RoutineEntry* raw = e.get();
  entries_.push_back(std::move(e));
  // No sweep inside: the entry must outlive the check below even if it ended at once.
  ++depth_;
  run(*raw, now);
  RoutineId id = raw->cancelled ? 0 : raw->id;
  --depth_;
  if (depth_ == 0) sweep();
  return id;
}

void Scheduler::run(RoutineEntry& e, double now) {
  // A routine may start another while it runs; the outer entry is put back afterwards so that its
  // later waits land in it.
  RoutineEntry* saved = current;
  current = &e;
  e.running = true;
  e.wait = WaitKind::None;
  e.wakeTime = now;  // seconds waits count from the moment they are made
  ++depth_;
  std::coroutine_handle<> h = e.leaf;
  h.resume();
  // A child that ended hands control back to its parent.
  while (!e.cancelled && e.leaf.done()) {
    if (e.leaf == e.top) break;
    // The plain handle has no promise type, so it is rebuilt to reach `parent`. This holds only
    // while each leaf is a Routine coroutine.
    auto child = Routine::Handle::from_address(e.leaf.address());
    std::coroutine_handle<> parent = child.promise().parent;
    e.leaf = parent;
    e.wait = WaitKind::None;
    e.wakeTime = now;
    parent.resume();
  }
  --depth_;
  e.running = false;
  current = saved;
  // An ended routine leaves the same way as a cancelled one. The sweep may free `e`, so a caller
  // that needs it afterwards must hold depth_ up, as start() does.
  if (e.top && e.top.done()) e.cancelled = true;
  if (depth_ == 0) sweep();
}

void Scheduler::sweep() {
  std::erase_if(entries_, [](const std::unique_ptr<RoutineEntry>& e) {
    if (!e->cancelled || e->running) return false;
    if (e->top) e->top.destroy();
    return true;
  });
}

void Scheduler::stop(RoutineId id) {
  for (auto& e : entries_)
    if (e->id == id) e->cancelled = true;
  if (depth_ == 0) sweep();
}

void Scheduler::stopAll(const Component* owner) {
  for (auto& e : entries_)
    if (e->owner == owner) e->cancelled = true;
  for (auto& i : invokes_)
    if (i->owner == owner) i->cancelled = true;
  if (depth_ == 0) sweep();
}

bool Scheduler::isRunning(RoutineId id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [id](const auto& e) { return e->id == id && !e->cancelled; });
}

size_t Scheduler::count() const {
  return std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->cancelled; });
}

void Scheduler::resume(WaitKind kind, double now) {
  now_ = now;
  ++depth_;
  // Routines started while resuming wait for their own next turn.
  size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineEntry& e = *entries_[i];
    if (e.cancelled || e.running || e.wait == WaitKind::None) continue;
    if (e.owner && e.ownerAlive.expired()) {
      e.cancelled = true;
      continue;
    }
    // Seconds waits are checked in the NextFrame phase too. The waitFrame test keeps a wait from
    // ending in the frame that began it, and 1e-9 absorbs rounding in added times.
    bool due = kind == WaitKind::NextFrame
                   ? e.waitFrame < frame && (e.wait == WaitKind::NextFrame ||
                                             (e.wait == WaitKind::Seconds && now >= e.wakeTime - 1e-9))
                   : e.wait == kind;
    if (!due) continue;
    run(e, now);
  }
  --depth_;
  if (depth_ == 0) sweep();
}

void Scheduler::invoke(Component* owner, std::string name, double at, double repeat,
                       std::function<void()> fn) {
  auto i = std::make_unique<Invoke>();
  i->owner = owner;
  if (owner) i->ownerAlive = owner->aliveToken();
  i->name = std::move(name);
  i->at = at;
  i->repeat = repeat;
  i->fn = std::move(fn);
  invokes_.push_back(std::move(i));
}

void Scheduler::cancelInvoke(const Component* owner, const std::string& name) {
  for (auto& i : invokes_)
    if (i->owner == owner && (name.empty() || i->name == name)) i->cancelled = true;
}

bool Scheduler::isInvoking(const Component* owner, const std::string& name) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const auto& i) {
    return !i->cancelled && i->owner == owner && (name.empty() || i->name == name);
  });
}

double Scheduler::restFor(double now) const {
  double due = std::numeric_limits<double>::infinity();
  for (const auto& e : entries_) {
    if (e->cancelled || e->wait == WaitKind::None || (e->owner && e->ownerAlive.expired())) continue;
    if (e->wait == WaitKind::Seconds)
      due = std::min(due, e->wakeTime);
    else if (e->wait == WaitKind::NextFrame && e->restUntil > 0)
      due = std::min(due, e->restUntil);
    else
      return 0;
  }
  for (const auto& i : invokes_)
    if (!i->cancelled && !(i->owner && i->ownerAlive.expired())) due = std::min(due, i->at);
  // A due time already past gives 0, and infinity stays infinity. At 10, with a wait until 10.5
  // and a call at 10.2, the loop may rest 0.2 seconds.
  return std::max(0.0, due - now);
}

void Scheduler::runInvokes(double now) {
  size_t n = invokes_.size();
  for (size_t k = 0; k < n; ++k) {
    Invoke& i = *invokes_[k];
    if (i.cancelled || now < i.at - 1e-9) continue;
    if (i.owner && i.ownerAlive.expired()) {
      i.cancelled = true;
      continue;
    }
    // Steps from the planned time, not from `now`, so lateness does not add up. A call planned for
    // 1 with repeat 0.5 and run at 2.2 is next due at 1.5, so the following pass runs it again:
    // one call per pass.
    if (i.repeat > 0)
      i.at += i.repeat;
    else
      i.cancelled = true;
    auto fn = i.fn;  // the call may add invokes and move the vector
    fn();
  }
  std::erase_if(invokes_, [](const auto& i) { return i->cancelled; });
}

}  // namespace engine
