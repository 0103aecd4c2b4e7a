#include "ball/Grid.h"

#include <cmath>

int Grid::sortingOrderFor(float y) {
  return static_cast<int>(std::floor(100.0f / (y + 10.0f)));
}

void Grid::setBusy(engine::GameObject* b) {
  busy = b;
}

void Grid::BounceFrom(engine::GameObject*) {}
void Grid::update() {}
void Grid::onTriggerEnter(engine::Collider&) {}
void Grid::onCollisionEnter(const engine::Collision&) {}
void Grid::refill() {}
void Grid::release() {}
void Grid::touchedBy(engine::GameObject&) {}
