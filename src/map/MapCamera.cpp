#include "map/MapCamera.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_raycast.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this a glide step moves the view by far less than a pixel: it has ended.
constexpr float kStillPixels = 0.05f;

}  // namespace

engine::Camera* MapCamera::camera() const {
  if (Camera) return Camera.get();
  return gameObject().getComponent<engine::Camera>();
}

float MapCamera::viewHeight() const {
  const engine::Camera* cam = camera();
  return 2 * (cam ? cam->orthographicSize : 7);
}

engine::Vec2 MapCamera::ApplyBounds(engine::Vec2 p) const {
  engine::Vec2 screen = engine().screenSize();
  float h = viewHeight();
  float w = screen.y > 0 ? h * screen.x / screen.y : h;
  p.x = std::max(p.x, Bounds.min.x + w / 2);
  p.y = std::max(p.y, Bounds.min.y + h / 2);
  // The maximum last: a box narrower than the view puts the view's far edge on the box's.
  p.x = std::min(p.x, Bounds.max.x - w / 2);
  p.y = std::min(p.y, Bounds.max.y - h / 2 + h * coverShare());
  return p;
}

void MapCamera::CentreBelowCover(engine::Vec2 point) {
  SetPosition(point + engine::Vec2{0, viewHeight() * coverShare() / 2});
}

float MapCamera::coverShare() const {
  const float screenHeight = engine().screenSize().y;
  if (!Cover || screenHeight <= 0) return 0;
  return std::clamp((screenHeight - Cover->screenRect().min.y) / screenHeight, 0.0f, 1.0f);
}

void MapCamera::SetPosition(engine::Vec2 point) {
  _wanted = _anchor = ApplyBounds(point);
  Show(_wanted);
}

void MapCamera::Move(engine::Vec2 step) {
  // A view put somewhere by another hand starts from there.
  if (!_placed || transform().position() != _shown) _wanted = _anchor = transform().position();
  const engine::Vec2 wanted = _wanted + step;
  _wanted = ApplyBounds(wanted);
  const engine::Camera* cam = camera();
  const float ppu = cam ? cam->pixelsPerUnit() : 0;
  engine::Vec2 shown = _wanted;
  for (float engine::Vec2::*axis : {&engine::Vec2::x, &engine::Vec2::y}) {
    if (_wanted.*axis != wanted.*axis || ppu <= 0)
      _anchor.*axis = _wanted.*axis;  // on an edge of Bounds
    else
      shown.*axis = _anchor.*axis + std::round((_wanted.*axis - _anchor.*axis) * ppu) / ppu;
  }
  Show(shown);
}

void MapCamera::Show(engine::Vec2 point) {
  // An unmoved camera leaves the transforms untouched, so a still map costs no redraw.
  if (point != transform().position()) transform().setPosition(point);
  _shown = point;
  _placed = true;
}

void MapCamera::update() {
  const engine::Input& in = engine().input();
  if (in.touchCount() == 1)
    HandleTouch(in.touch(0));
  else if (in.touchCount() == 0)
    HandleMouse();
  HandleWheel();
  if (in.touchCount() != 1 && !touched) Glide(engine().time().deltaTime);
}

void MapCamera::lateUpdate() {
  // Bounds, the cover or the screen may have changed.
  Move({});
}

void MapCamera::HandleTouch(const engine::Touch& touch) {
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      PointerDown(touch.position);
      break;
    case engine::TouchPhase::Moved:
      PointerMoved(touch.position);
      break;
    case engine::TouchPhase::Ended:
      touched = false;
      break;
    default:  // a resting or cancelled finger does nothing
      break;
  }
}

void MapCamera::HandleMouse() {
  const engine::Input& in = engine().input();
  if (in.mouseDown(0)) PointerDown(in.pointer());
  // The release frame counts as well, so movement made in it is not lost. An unmoved pointer is
  // skipped because PointerMoved would set deltaV to zero.
  if (touched && (in.mouseHeld(0) || in.mouseUp(0)) && in.pointer() != _prevPosition)
    PointerMoved(in.pointer());
  if (in.mouseUp(0)) touched = false;
}

void MapCamera::HandleWheel() {
  engine::Vec2 notches = engine().input().wheel();
  if (notches.y == 0 || engine::ui::pointerOverUI(engine())) return;
  deltaV = {};
  Move({0, notches.y * kWheelStep});
}

void MapCamera::PointerDown(engine::Vec2 screen) {
  touched = true;
  deltaV = {};
  _prevPosition = screen;
}

void MapCamera::PointerMoved(engine::Vec2 screen) {
  // Only a step that moved the map carries it on after the finger lifts: a flick on a popup
  // leaves the map under it where it was.
  deltaV = Drag(_prevPosition, screen) ? _prevPosition - screen : engine::Vec2{};
  _prevPosition = screen;
}

bool MapCamera::Drag(engine::Vec2 fromScreen, engine::Vec2 toScreen) {
  if (engine::ui::pointerOverUI(engine())) return false;
  const engine::Camera* cam = camera();
  if (!cam) return false;
  Move(cam->screenToWorld(fromScreen) - cam->screenToWorld(toScreen));
  return true;
}

void MapCamera::Glide(float dt) {
  if (deltaV == engine::Vec2{}) return;
  deltaV -= deltaV * (dt * 10);
  if (deltaV.length() < kStillPixels) {
    deltaV = {};
    return;
  }
  Move(deltaV * (1.0f / 30));
}
