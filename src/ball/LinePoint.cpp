/*
 * Moves a dot from startPoint to nextPoint at a pace scaled by frame time, then puts it back to
 * repeat.
 */
#include "ball/LinePoint.h"

#include "ball/DrawLine.h"

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"

void LinePoint::start() {
  transform().setPosition(DrawLine::waypoints[0]);
  ++nextWayPoint;
}

void LinePoint::update() {
  // The last dot of a leg has nowhere to crawl to.
  if (startPoint == nextPoint)
    if (auto* sr = gameObject().getComponent<engine::SpriteRenderer>()) sr->setEnabled(false);
  float dt = engine().time().deltaTime;
  timeLerped += dt;
  engine::Vec2 p = engine::moveTowards(transform().position(), nextPoint, speed * dt);
  transform().setPosition(p);
  // The exact comparison works because moveTowards ends on the goal instead of stepping past it.
  if (p == nextPoint) {
    nextWayPoint = 0;
    transform().setPosition(startPoint);
  }
}
