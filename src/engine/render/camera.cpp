/*
 * Keeps each engine's awake cameras in a list and converts between screen pixels and world units.
 * awake adds a camera and onDestroy removes it, so the raw pointers that main walks stay valid.
 * Both conversions and visibleRect take their scale from pixelsPerUnit, so they agree with each
 * other.
 */
#include "engine/render/camera.h"

#include "engine/engine.h"

#include <vector>

namespace engine {

namespace {
/// The engine's cameras in the order they woke (a camera wakes when its object is first active).
struct Cameras {
  std::vector<Camera*> all;
};
}  // namespace

void Camera::awake() {
  engine().service<Cameras>().all.push_back(this);
}

void Camera::onDestroy() {
  std::erase(engine().service<Cameras>().all, this);
}

Camera* Camera::main(Engine& engine) {
  Camera* first = nullptr;
  for (Camera* c : engine.service<Cameras>().all) {
    if (!c->enabled() || c->gameObject().destroyRequested() || !c->gameObject().activeInHierarchy()) continue;
    if (c->gameObject().compareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

float Camera::pixelsPerUnit() const {
  // The floor avoids dividing by zero or a negative size. A screen 1400 pixels high at size 7
  // gives 1400 / 14 = 100.
  float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
  return engine().screenSize().y / (2 * size);
}

Vec2 Camera::screenToWorld(Vec2 px) const {
  Vec2 screen = engine().screenSize();
  return transform().position() + (px - screen * 0.5f) / pixelsPerUnit();
}

Vec2 Camera::worldToScreen(Vec2 world) const {
  Vec2 screen = engine().screenSize();
  return (world - transform().position()) * pixelsPerUnit() + screen * 0.5f;
}

Rect Camera::visibleRect() const {
  return Rect::fromCenter(transform().position(), engine().screenSize() / pixelsPerUnit());
}

}  // namespace engine
