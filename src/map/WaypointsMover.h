#pragma once
// Walks its object (the map character) along a Path from one waypoint to another, at Speed
// world units a second, and calls the finishing action once on arrival. A Move asked while a
// walk is running is dropped and its action never called.

#include "map/SplineCurve.h"

#include "engine/component.h"
#include "engine/ref.h"

#include <functional>
#include <optional>

class Path;

class WaypointsMover final : public engine::Component {
 public:
  engine::Ref<::Path> Path;
  float Speed = 3;

  /// `from` and `to` are waypoints of Path; `finishedAction` runs inside a later frame update
  /// (or at once when from is to).
  void Move(engine::GameObject* from, engine::GameObject* to, std::function<void()> finishedAction);
  bool IsRunning() const { return _isRunning; }

  void start() override;
  void update() override;

 private:
  void TakeNextWaypoint();
  void RefillCurve();
  void StepStraight(float dt);
  void StepCurved(float dt);
  int Wrap(int i) const;

  int _nextInd = 0;
  int _finishInd = 0;
  std::function<void()> _finishedAction;
  std::optional<SplineCurve> _splineCurve;
  float _splineT = 0;
  float _partTime = 0;
  bool _isRunning = false;
  bool _isForwardDirection = true;
};
