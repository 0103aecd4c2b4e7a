#include "board/HighWall.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"

void HighWall::update() {
  engine::GameObject* top = engine().find("TopBorder");
  if (!top || top->transform().position().y <= above) return;
  if (auto* c = gameObject().getComponent<engine::Collider>()) c->setEnabled(true);
  setEnabled(false);
}
