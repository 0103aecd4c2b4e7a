#include "ball/Grid.h"

#include "ball/PlayField.h"
#include "ball/PlayStatus.h"
#include "ball/ball.h"
#include "ball/ball_context.h"
#include "ball/ball_physics.h"
#include "ball/bouncer.h"
#include "level/LevelData.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/sprite_renderer.h"

#include <cmath>

using engine::GameObject;

int Grid::sortingOrderFor(float y) {
  float h = y + 10.0f;
  if (h <= 0) return 0;
  return static_cast<int>(std::floor(100.0f / h));
}

GameObject* Grid::Busy() const {
  GameObject* b = busy.get();
  if (!b || !gameObject().compareTag("Mesh")) return b;
  return standsHere(*b) ? b : nullptr;
}

// Marks are left behind when a ball leaves its cell without being told (a launcher ball that
// touched the cell while the cells were switched on, a ball knocked or scrolled elsewhere); only a
// ball at rest on this cell, or the shot just placed here, occupies it.
bool Grid::standsHere(const GameObject& b) const {
  constexpr float kInCell = 0.3f;  // under half the distance between neighbouring cells
  auto* bc = b.getComponent<ball>();
  if (bc && bc->stopedBall && bc->mesh.get() == &gameObject()) return true;
  if (bc && (bc->falling || bc->enabled())) return false;
  return engine::distance(b.transform().position(), transform().position()) <= kInCell;
}

void Grid::setBusy(GameObject* b) {
  auto* bc = b ? b->getComponent<ball>() : nullptr;
  if (bc && !bc->NotSorting) {
    auto* sr = b->getComponent<engine::SpriteRenderer>();
    if (sr) sr->sortingOrder = sortingOrderFor(transform().position().y);
    bc->mesh = &gameObject();
    if (sr && b->compareTag("centerball")) sr->sortingOrder = 100;
  }
  busy = b;
}

void Grid::BounceFrom(GameObject* box) {
  auto* other = box ? box->getComponent<Grid>() : nullptr;
  if (!other || !busy || !other->busy) return;
  if (auto* b = busy->getComponent<bouncer>()) b->bounceTo(box->transform().position());
  engine::Ref<GameObject> mine = busy;
  busy = other->busy;
  other->busy = mine;
}

Grid::Slot Grid::slot() const {
  if (slot_ == Slot::Unknown) {
    const std::string& n = gameObject().name();
    slot_ = n == "boxCatapult" ? Slot::Catapult
            : n == "boxSecond" ? Slot::Second
            : n == "boxFirst"  ? Slot::First
                               : Slot::Cell;
  }
  return slot_;
}

void Grid::update() {
  if (!busy) refill();
  if (busy && !waitForAnim) release();
}

void Grid::refill() {
  if (waitForAnim) return;
  Slot role = slot();
  if (role == Slot::Catapult) {
    auto* second = boxSecond ? boxSecond->getComponent<Grid>() : nullptr;
    GameObject* b = second ? second->busy.get() : nullptr;
    if (!b) return;
    if (auto* bo = b->getComponent<bouncer>()) bo->bounceToCatapult(transform().position());
    busy = b;
  } else if (role == Slot::Second) {
    if (!PlayStatus::stateIn({GameState::Playing, GameState::Win, GameState::WaitForTarget2})) return;
    if (LevelData::LimitAmount() <= 0 || !PlayField::Instance) return;
    busy = PlayField::Instance->createFirstBall(transform().position());
  }
}

void Grid::release() {
  Slot role = slot();
  if (role == Slot::Cell) return;
  GameObject* b = busy.get();
  float d = engine::distance(b->transform().position(), transform().position());
  if (role == Slot::Catapult) {
    auto* bc = b->getComponent<ball>();
    // A shot that meets a field ball in its first physics step stops before any frame sees it
    // flying; the slot must still let it go, or the launcher never refills.
    if (bc && (bc->setTarget || bc->launched)) busy = nullptr;
  } else if (role == Slot::First) {
    if (d > 2) busy = nullptr;
  } else if (role == Slot::Second) {
    if (d > ballLayers::kNextTo) busy = nullptr;
  }
}

void Grid::touchedBy(GameObject& other) {
  if (!Busy() && ballContext::nameHas(other, "ball")) busy = &other;
}

void Grid::onTriggerEnter(engine::Collider& other) {
  touchedBy(other.gameObject());
}

void Grid::onCollisionEnter(const engine::Collision& c) {
  if (c.gameObject) touchedBy(*c.gameObject);
}
