/*
 * Moves its object waypoint by waypoint and reports the arrival. Move sets the ends and direction,
 * TakeNextWaypoint advances _nextInd or finishes, and update steps straight towards that waypoint
 * or along the curve. On a curved path RefillCurve must follow each change of _nextInd, because
 * the spline points and _partTime belong to the current segment.
 */
#include "map/WaypointsMover.h"

#include "map/Path.h"

#include "engine/engine.h"
#include "engine/platform/log.h"

namespace {

constexpr std::string_view kTag = "map";

}  // namespace

int WaypointsMover::Wrap(int i) const {
  int n = Path ? Path->Count() : 0;
  // The remainder of a negative number is negative in C++, so n is added: with n = 5, -1 becomes
  // 4.
  return n > 0 ? ((i % n) + n) % n : 0;
}

void WaypointsMover::start() {
  // The path is set after the mover is made, so the curve is filled once here.
  if (Path && Path->IsCurved && !_splineCurve) {
    _splineCurve.emplace();
    RefillCurve();
  }
}

void WaypointsMover::Move(engine::GameObject* from, engine::GameObject* to,
                          std::function<void()> finishedAction) {
  if (_isRunning) return;
  int fromInd = Path ? Path->IndexOf(from) : -1;
  int toInd = Path ? Path->IndexOf(to) : -1;
  if (fromInd < 0 || toInd < 0) {
    engine::log::warn(kTag, "a walk from or to a point that is not on the path was dropped");
    return;
  }
  // Without a positive speed the walk would not arrive, so the end is reached at once and the
  // action still runs.
  if (Speed <= 0) {
    engine::log::warn(kTag, "the walking speed is {}; the character jumps to the end", Speed);
    transform().setPosition(Path->PointAt(toInd));
    if (finishedAction) finishedAction();
    return;
  }
  if (Path->IsCurved && !_splineCurve) _splineCurve.emplace();
  _finishedAction = std::move(finishedAction);
  // Begins at the start waypoint; TakeNextWaypoint below moves it on, or finishes at once when
  // both ends are the same.
  _nextInd = fromInd;
  _finishInd = toInd;
  _isForwardDirection = _finishInd > _nextInd;
  _splineT = 0;
  transform().setPosition(Path->PointAt(fromInd));
  _isRunning = true;
  TakeNextWaypoint();
}

void WaypointsMover::TakeNextWaypoint() {
  if (_nextInd == _finishInd) {
    _isRunning = false;
    // The action may start another walk, so it is moved out first.
    auto action = std::move(_finishedAction);
    _finishedAction = nullptr;
    // A curved walk ends a sample short of its last point; the character stands on it.
    if (Path && Path->IsCurved) {
      transform().setPosition(Path->PointAt(_finishInd));
      RefillCurve();
    }
    // Called last, when _isRunning is already false, so that a Move inside the action is accepted.
    if (action) action();
    return;
  }
  _nextInd += _isForwardDirection ? 1 : -1;
  if (Path && Path->IsCurved) RefillCurve();
}

void WaypointsMover::RefillCurve() {
  if (!_splineCurve || !Path || Path->Count() == 0) return;
  // The waypoint being left: with _nextInd 3 that is 2 going forward and 4 going back.
  int base = Wrap(_isForwardDirection ? _nextInd - 1 : _nextInd + 1);
  std::array<int, 4> k = Path->GetSplinePointIndexes(base, _isForwardDirection);
  _splineCurve->ApplyPoints(Path->PointAt(k[0]), Path->PointAt(k[1]), Path->PointAt(k[2]),
                            Path->PointAt(k[3]));
  // A segment is numbered by its lower waypoint, so towards waypoint 3 it is 2 going forward but 3
  // going back.
  int segment = Wrap(_isForwardDirection ? _nextInd - 1 : _nextInd);
  // The time comes from the straight distance: 6 units at Speed 3 take 2 seconds, and a bend is
  // covered in that same time.
  _partTime = Speed > 0 ? Path->GetLength(segment) / Speed : 0;
}

void WaypointsMover::update() {
  if (!_isRunning) return;
  if (!Path) {
    _isRunning = false;
    return;
  }
  float dt = engine().time().deltaTime;
  if (Path->IsCurved && _splineCurve)
    StepCurved(dt);
  else
    StepStraight(dt);
}

void WaypointsMover::StepStraight(float dt) {
  engine::Vec2 target = Path->PointAt(_nextInd);
  engine::Vec2 p = transform().position();
  engine::Vec2 s = p + (target - p).normalized() * (Speed * dt);
  // A step that would reach or pass the waypoint lands on it instead, and the rest of that step is
  // not carried into the next segment.
  if ((target - p).length() > (s - p).length()) {
    transform().setPosition(s);
  } else {
    transform().setPosition(target);
    TakeNextWaypoint();
  }
}

void WaypointsMover::StepCurved(float dt) {
  // A segment of no length takes no time.
  _splineT += _partTime > 0 ? dt / _partTime : 2;
  // The 2 added for a segment of no length passes this test at once.
  if (_splineT > 1) {
    _splineT = 0;
    TakeNextWaypoint();
    return;
  }
  transform().setPosition(_splineCurve->GetPoint(_splineT));
}
