#pragma once
// Glides a ball between launcher slots and drops a board ball one row; also one
// half of the colour-group flood (the other half lives in `ball`).

#include "ball/ball_list.h"

#include "engine/component.h"
#include "engine/math.h"

class bouncer : public engine::Component {
 public:
  engine::Vec2 tempPosition;
  engine::Vec2 targetPrepare;
  bool isPaused = false;
  bool startBounce = false;
  float startTime = 0;
  /// Row offset of the cell the ball sits in (copied when the ball is fixed).
  float offset = 0;
  float gameOverBorder = 0;
  BallList nearBalls;

  void start() override;

  /// Glides into the catapult, then arms the ball.
  void bounceToCatapult(engine::Vec2 v);
  /// Glides without arming (only while Playing, at once while Win).
  void bounceTo(engine::Vec2 v);
  /// Called when a glide into the catapult ends: the ball may be shot.
  void newBall();
  /// Drops a board ball into the cell one row below.
  void dropDown();

  void checkNextNearestColor(BallList& b, int counter);
  static bool findInArray(const BallList& b, const engine::GameObject* destObj);

 private:
  void beginGlide(engine::Vec2 v);
};
