#include "ball/bouncer.h"

void bouncer::start() {}
void bouncer::bounceToCatapult(engine::Vec2) {}
void bouncer::bounceTo(engine::Vec2) {}
void bouncer::newBall() {}
void bouncer::dropDown() {}
void bouncer::checkNextNearestColor(BallList&, int) {}
bool bouncer::findInArray(const BallList& b, const engine::GameObject* destObj) {
  for (auto& r : b)
    if (r.get() == destObj) return true;
  return false;
}
void bouncer::beginGlide(engine::Vec2) {}
