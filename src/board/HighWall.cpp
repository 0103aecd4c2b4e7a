/*
 * Polls each frame until a ball in flight reaches above - kAhead (5.5 by default) under a high
 * enough "TopBorder", then enables the collider and stops its own updates.
 */
#include "board/HighWall.h"

#include "game/mainscript.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"

void HighWall::update() {
  auto* ms = mainscript::Instance;
  engine::GameObject* top = ms ? ms->TopBorder.get() : nullptr;
  engine::GameObject* flying = ms ? ms->newBall2.get() : nullptr;
  if (!top || !flying || top->transform().position().y <= above) return;
  if (flying->transform().position().y < above - kAhead) return;
  if (auto* c = gameObject().getComponent<engine::Collider>()) c->setEnabled(true);
  setEnabled(false);
}
