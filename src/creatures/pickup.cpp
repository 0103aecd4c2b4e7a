/*
 * Small helpers that let the pickups share their visibility, mirroring, exit test and catch test.
 */
#include "creatures/pickup.h"

#include "ball/ball.h"

#include "engine/render/sprite_renderer.h"

#include <cmath>

namespace pickup {

bool outOfStrip(const engine::GameObject& o) {
  return std::abs(o.transform().position().x) > kStripHalfWidth;
}

bool isFlyingBall(const engine::GameObject& o) {
  // The name test spares other objects the component lookup; setTarget then tells a shot ball from
  // one still waiting.
  if (!o.name().starts_with("ball")) return false;
  auto* b = o.getComponent<ball>();
  return b && b->setTarget;
}

void hideUntilPlaced(engine::GameObject& o) {
  if (auto* sr = o.getComponent<engine::SpriteRenderer>()) sr->visible = false;
}

void show(engine::GameObject& o) {
  if (auto* sr = o.getComponent<engine::SpriteRenderer>()) sr->visible = true;
}

// Mirroring twice restores the original, so call it once per object.
void mirror(engine::GameObject& o) {
  engine::Vec2 s = o.transform().localScale();
  o.transform().setLocalScale({-s.x, s.y});
}

}  // namespace pickup
