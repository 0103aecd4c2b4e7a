/*
 * Asks the needed callback about the current shot every frame until it first says yes, then
 * enables the collider and disables this component, which ends the polling.
 */
#include "ball/ColliderOnDemand.h"

#include "ball/PlayField.h"
#include "ball/ball.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"

void ColliderOnDemand::update() {
  auto* ms = PlayField::Instance;
  engine::GameObject* shot = ms ? ms->newBall.get() : nullptr;
  const ball* b = shot ? shot->getComponent<ball>() : nullptr;
  if (!b || !needed || !needed(*b)) return;
  if (auto* c = gameObject().getComponent<engine::Collider>()) c->setEnabled(true);
  setEnabled(false);
}
