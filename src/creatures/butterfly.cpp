#include "creatures/butterfly.h"

#include "creatures/pickup.h"
#include "game/mainscript.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

void butterfly::awake() {
  pickup::hideUntilPlaced(gameObject());
}

void butterfly::start() {
  pickup::show(gameObject());
  if (mainscript* ms = mainscript::Instance) {
    isPaused = ms->isPaused;
    arcadeMode = ms->arcadeMode;
  }
  auto y = static_cast<float>(engine().random().range(-2, 5));
  if (revertButterFly == 1) {
    transform().setPosition({3, y});
    bounceTo({3 - 18, y});
  } else {
    pickup::mirror(gameObject());
    transform().setPosition({-3, y});
    bounceTo({15, y});
  }
}

void butterfly::bounceTo(engine::Vec2 vector3) {
  tempPosition = transform().position();
  targetPrepare = vector3;
  startTime = engine().time().time;
  startRoutine(bonceCoroutine());
}

engine::Routine butterfly::bonceCoroutine() {
  float speed = arcadeMode ? 0.3f : 1.0f;
  for (;;) {
    if (engine::distance(transform().position(), targetPrepare) <= 1 || isPaused) co_return;
    float t = static_cast<float>(engine().time().time - startTime) * speed;
    transform().setPosition(engine::lerp(tempPosition, targetPrepare, std::min(t, 1.0f)));
    // Every frame: the flight is timed by the clock, so this only makes it smoother.
    co_await engine::wait::nextFrame();
  }
}

void butterfly::update() {
  if (pickup::outOfStrip(gameObject())) {
    engine().destroy(&gameObject());
    return;
  }
  // Wings beat: the picture narrows and opens again, keeping the side it faces.
  float side = transform().localScale().x < 0 ? -1.0f : 1.0f;
  float beat = 0.55f + 0.45f * std::abs(std::cos(static_cast<float>(engine().time().time) * 22));
  transform().setLocalScale({side * beat, transform().localScale().y});
}

void butterfly::onTriggerEnter(engine::Collider& other) {
  // A ball touching with both of its colliders catches it once.
  if (gameObject().destroyRequested()) return;
  // Caught: the ball flies on and nothing is scored.
  if (pickup::isFlyingBall(other.gameObject())) engine().destroy(&gameObject());
}
