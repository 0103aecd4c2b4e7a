#include "engine/ui/canvas.h"

#include "engine/engine.h"
#include "engine/ui/ui_layout.h"

#include <algorithm>

namespace engine {

namespace {
struct Canvases {
  std::vector<Canvas*> all;
};
}  // namespace

void Canvas::awake() {
  auto& list = engine().service<Canvases>().all;
  // Objects first by creation, then the components of one object by theirs: the order in which
  // a walk over the objects would meet them.
  auto later = [this](const Canvas* c) {
    uint64_t a = c->gameObject().serial(), b = gameObject().serial();
    return a != b ? a > b : c->serial() > serial();
  };
  list.insert(std::find_if(list.begin(), list.end(), later), this);
}

void Canvas::onDestroy() {
  std::erase(engine().service<Canvases>().all, this);
}

const std::vector<Canvas*>& Canvas::all(Engine& engine) {
  return engine.service<Canvases>().all;
}

Rect Canvas::screenRect() const {
  return canvasFrame(*this).screenRect();
}

float Canvas::pixelScale() const {
  return canvasFrame(*this).scale.y;
}

}  // namespace engine
