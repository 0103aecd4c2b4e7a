/*
 * Finds what lies under the pointer and turns changes of it into enter, exit, press and click
 * calls. update first settles the hover, then records a press, and on release compares the target
 * and the distance with that press. hovered_ and pressed_ carry the state between frames.
 */
#include "map/MapPointer.h"

#include "map/CharacterClick.h"
#include "map/MapLevel.h"

#include "engine/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_raycast.h"

namespace {

constexpr float kProbeRadius = 0.01f;

}  // namespace

MapPointer::Target MapPointer::TargetAt(engine::Vec2 screen) const {
  engine::Camera* cam = engine::Camera::main(engine());
  if (!cam || engine::ui::pointerOverUI(engine())) return {};
  Target t;
  // The character stands in front of its node, so it is asked first.
  for (engine::Collider* c : engine().physics().overlapCircleAll(cam->screenToWorld(screen), kProbeRadius)) {
    engine::GameObject& o = c->gameObject();
    if (auto* click = o.getComponent<CharacterClick>()) return {nullptr, click};
    // The first node found is kept, but the loop goes on because a character later in the list
    // still wins over it.
    if (auto* node = o.getComponent<MapLevel>(); node && !t.node) t.node = node;
  }
  return t;
}

void MapPointer::Hover(const Target& now) {
  if (now == hovered_) return;
  if (hovered_.node) hovered_.node->OnMouseExit();
  hovered_ = now;
  if (hovered_.node) hovered_.node->OnMouseEnter();
}

void MapPointer::update() {
  const engine::Input& in = engine().input();
  engine::Camera* cam = engine::Camera::main(engine());
  // The map can scroll beneath a resting pointer, so the camera's position is compared as well as
  // the pointer's.
  engine::Vec2 camera = cam ? cam->transform().position() : engine::Vec2{};
  bool pressed = in.mouseDown(0), released = in.mouseUp(0);
  // Nothing under the pointer can have changed: no query.
  if (!pressed && !released && in.pointer() == lastPointer_ && camera == lastCamera_) return;
  lastPointer_ = in.pointer();
  lastCamera_ = camera;

  Target under = TargetAt(in.pointer());
  // Hover comes before the press: a new touch enters and presses in one frame, and the press scale
  // must be the one that stays.
  Hover(under);
  if (pressed) {
    pressed_ = under;
    pressedAt_ = in.pointer();
    if (pressed_.node) pressed_.node->OnMouseDown();
  }
  if (!released) return;
  Target was = pressed_;
  pressed_ = {};
  // On a screen 1920 pixels high the pointer may end up to 57.6 pixels from where it was pressed.
  float slop = kClickSlop * engine().screenSize().y;
  bool click = !was.empty() && was == under && (in.pointer() - pressedAt_).length() <= slop;
  // A finger leaves nothing hovering behind it.
  if (in.touchCount() > 0) Hover({});
  if (!click) {
    // The press may have shrunk the node, so a cancelled click restores its size.
    if (was.node) was.node->ResetScale();
    return;
  }
  if (was.character)
    was.character->ClickMe();
  else if (was.node)
    was.node->OnMouseUpAsButton();
}
