/*
 * In builds without NDEBUG, lets keys 1 and 2 give the ball waiting in the catapult a colour or
 * fire boost.
 */
#include "ball/DebugBoostKeys.h"

#include "ball/Grid.h"
#include "ball/PlayField.h"
#include "ball/ball.h"

#include "engine/engine.h"
#include "engine/platform/log.h"

void DebugBoostKeys::update() {
#ifndef NDEBUG
  auto& in = engine().input();
  if (in.keyDown('1')) boostCatapultBall(BoostType::ColorBallBoost);
  if (in.keyDown('2')) boostCatapultBall(BoostType::FireBallBoost);
#endif
}

bool DebugBoostKeys::boostCatapultBall(BoostType type) {
  // The slot, its object or the ball component may be missing; each case ends as a null `b`,
  // caught by one test.
  auto* slot = PlayField::catapult();
  engine::GameObject* o = slot ? slot->Busy() : nullptr;
  ball* b = o ? o->getComponent<ball>() : nullptr;
  // A ball boosted once carries the tag "Ball"; a second boost would stack effects.
  if (!b || b->launched || o->compareTag("Ball")) {
    engine::log::debug("boost", "no plain ball in the catapult to boost");
    return false;
  }
  b->SetBoost(type);
  return true;
}
