#include "ball/ball.h"

void ball::setDestroyed(bool on) {
  destroyed_ = on;
}
void ball::setHitBug1(int v) {
  if (v <= 2) HitBug_ = v;
}
void ball::start() {}
void ball::fixedUpdate() {}
void ball::onCollisionEnter(const engine::Collision&) {}
void ball::onTriggerEnter(engine::Collider&) {}
void ball::StopBall(bool, engine::GameObject*) {}
engine::Routine ball::pullToMesh(engine::Ref<engine::GameObject>) {
  co_return;
}
void ball::connectNearBalls() {}
void ball::CheckBallCrossedBorder() {}
void ball::PushBallAFterWin() {}
void ball::triggerEnter() {}
void ball::SetBoost(BoostType) {}
void ball::DestroyAround() {}
void ball::checkNearestColor() {}
void ball::checkNextNearestColor(BallList&, int) {}
bool ball::findInArray(const BallList& b, const engine::GameObject* destObj) {
  for (auto& r : b)
    if (r.get() == destObj) return true;
  return false;
}
BallList& ball::addFrom(const BallList& b, BallList& b2) {
  for (auto& r : b)
    if (!findInArray(b2, r.get())) b2.push_back(r);
  return b2;
}
engine::Routine ball::DestroyCor(SharedBallList, float) {
  co_return;
}
void ball::DestroySingle(engine::GameObject*, float) {}
engine::Routine ball::explode() {
  co_return;
}
void ball::growUp() {}
bool ball::checkNearestBall(BallList&) {
  return false;
}
void ball::StartFall() {}
engine::Routine ball::FlyToTarget() {
  co_return;
}
void ball::FindLight(engine::GameObject*) {}
void ball::CheckNearCloud() {}
void ball::DestroyLine() {}
void ball::PlayHitAnim(engine::Vec2, AnimTable) {}
void ball::PlayHitAnimCorStart(engine::Vec2, float, AnimTable) {}
engine::Routine ball::PlayHitAnimCor(engine::Vec2, float, AnimTable) {
  co_return;
}
engine::Routine ball::SoundDiffrent() {
  co_return;
}
void ball::ShowFirework() {}
void ball::SplashDestroy() {}
bool ball::shotStep() {
  return false;
}
void ball::flightStep() {}
void ball::clampSpeed() {}
void ball::contact(engine::GameObject&) {}
