/*
 * Shows where a shot would go while the pointer is held down. Each frame update() takes the aim,
 * then follows one of two ways: the plain line casts a ray into up to two legs held in
 * `waypoints`, and the precise line asks the previewer for the whole path and the cell the ball
 * would take. Both lay out dots that start() creates once; they are hidden and shown again rather
 * than created anew. The waypoints or the path must be worked out before the dots are placed, and
 * the old dots hidden first.
 */
#include "ball/DrawLine.h"

#include "ball/Grid.h"
#include "ball/LinePoint.h"
#include "ball/PlayField.h"
#include "ball/ball.h"

#include "engine/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/settings_store.h"
#include "engine/ui/ui_raycast.h"

#include <algorithm>
#include <cmath>

using engine::GameObject;
using engine::Vec2;

namespace {

constexpr float kCastLength = 10;
constexpr float kDotSpacing = 1 / 1.5f;
/// Frames a still pointer keeps the precise line before it is worked out again (the field
/// may have changed under it).
constexpr int kPreciseRefreshFrames = 15;

/// Bilinear sample at texture coordinates (u, v), v from the bottom of the picture.
engine::Color sampleBilinear(const engine::Image& img, float u, float v) {
  // Pixel centres lie at half steps, hence the 0.5. In a picture 100 pixels wide, u = 0.6 gives x
  // = 59.5, an even blend of columns 59 and 60. The clamps repeat the edge pixel instead of
  // reading outside the picture.
  float x = u * img.width() - 0.5f;
  float y = (1 - v) * img.height() - 0.5f;
  int x0 = std::clamp(static_cast<int>(std::floor(x)), 0, img.width() - 1);
  int y0 = std::clamp(static_cast<int>(std::floor(y)), 0, img.height() - 1);
  int x1 = std::min(x0 + 1, img.width() - 1);
  int y1 = std::min(y0 + 1, img.height() - 1);
  float fx = std::clamp(x - x0, 0.0f, 1.0f), fy = std::clamp(y - y0, 0.0f, 1.0f);
  engine::Color top = engine::lerp(img.pixel(x0, y0), img.pixel(x1, y0), fx);
  engine::Color bottom = engine::lerp(img.pixel(x0, y1), img.pixel(x1, y1), fx);
  return engine::lerp(top, bottom, fy);
}

}  // namespace

bool preciseAimOn(engine::Engine& engine) {
  // Without a store the precise line counts as off.
  return engine.store() && engine.store()->getInt(kPreciseAimKey, 0) != 0;
}

void setPreciseAim(engine::Engine& engine, bool on) {
  if (engine::SettingsStore* store = engine.store()) {
    store->setInt(kPreciseAimKey, on ? 1 : 0);
    store->flush();
  }
  // A line reads the stored setting only in start(), so the existing ones are switched here. This
  // also works when there is no store to save to.
  for (DrawLine* line : engine.findComponents<DrawLine>(true)) {
    line->precise = on;
    line->lastMousePos = {1e9f, 1e9f};  // worked out anew in the next frame
  }
}

void DrawLine::start() {
  precise = preciseAimOn(engine());
  if (auto* lr = gameObject().getComponent<engine::LineRenderer>()) {
    line = lr;
    // Three points are the origin, the first hit and the end of the rebound.
    if (lr->points.size() < 3) lr->points.resize(3);
  }
  // The dots must exist before they can be placed, and they stay hidden until a press.
  GeneratePoints();
  GeneratePositionsPoints();
  HidePoints();
  waypoints[0] = transform().position();
  waypoints[1] = transform().position() + Vec2{0, 5};
}

void DrawLine::GeneratePoints() {
  auto make = [&](auto& dots) {
    for (auto& d : dots) {
      d = engine().instantiate(pointer, transform().position(), &gameObject());
      // A failed copy leaves the rest of this set empty, which is why the code that places or
      // hides dots tests each one.
      if (!d) return;
      d->transform().setRotation(transform().rotation());
    }
  };
  make(pointers);
  make(pointers2);
  make(precisePoints);
  // Kept so that dress() can give a dot its plain look back after it has shown a ball.
  if (pointers[0])
    if (auto* sr = pointers[0]->getComponent<engine::SpriteRenderer>()) dotSprite_ = sr->sprite;
  GameObject& g = engine().createObject("AimGhost", &gameObject());
  auto& sr = g.addComponent<engine::SpriteRenderer>();
  sr.sortingLayer = "Effects";
  sr.sortingOrder = 4;
  sr.setEnabled(false);
  ghost = &g;
}

// Only the renderers are switched off; the dots remain for the next layout.
void DrawLine::HidePoints() {
  auto hide = [](auto& dots) {
    for (auto& d : dots)
      if (d)
        if (auto* sr = d->template getComponent<engine::SpriteRenderer>()) sr->setEnabled(false);
  };
  hide(pointers);
  hide(pointers2);
  hide(precisePoints);
  if (ghost)
    if (auto* sr = ghost->getComponent<engine::SpriteRenderer>()) sr->setEnabled(false);
}

void DrawLine::update() {
  auto& in = engine().input();
  // A press and a release in one frame (a touchpad tap) end with the button up: no line.
  if (in.mouseDown(0) || in.mouseUp(0)) draw = in.mouseHeld(0);
  if (!draw) {
    HidePoints();
    return;
  }
  auto* cam = engine::Camera::main(engine());
  if (!cam) return;
  Vec2 p = cam->screenToWorld(in.pointer());
  // `draw` stays set here, so a button still held picks the line up again once control returns.
  if (PlayField::StopControl) return;
  takeAim(p);
  // True when the pointer has not moved. The comparison has to come before the old position is
  // overwritten.
  startAnim = lastMousePos == p;
  lastMousePos = p;
  if (precise) {
    stillFrames_ = startAnim ? stillFrames_ + 1 : 0;
    // A moved pointer is worked out at once, a still one on its 15th, 30th, 45th frame and so on.
    if (!startAnim || stillFrames_ % kPreciseRefreshFrames == 0) showPreview(p);
    return;
  }
  castLegs(p);
  // Laying the dots out resets their start points, so a still pointer leaves them alone.
  if (!startAnim) GeneratePositionsPoints();
}

void DrawLine::takeAim(Vec2 p) {
  Vec2 origin = transform().position();
  aim_ = ball::shotDirection(origin, p);
  // A release over the interface does not shoot either, so the line turns to the no-shot colour
  // there.
  aimShoots_ = ball::releaseShoots(origin, p) && !engine::ui::pointerOverUI(engine());
}

// Ends in one of three ways: the plain line for a shot that is not traced, a short path in the
// no-shot colour when nothing would be fired, or the traced path with a faint ball in its target
// cell.
void DrawLine::showPreview(Vec2 p) {
  ++recomputes_;
  takeCatapultColour();
  HidePoints();
  shown1_ = shown2_ = shownPrecise_ = 0;
  auto* slot = PlayField::catapult();
  GameObject* shot = slot ? slot->Busy() : nullptr;
  if (!previewer_) previewer_ = std::make_unique<ShotPreviewer>();
  preview_ = shot ? previewer_->preview(engine(), *shot, p) : ShotPreview{};
  if (preview_.shoots && !preview_.traced) {
    // A ball the preview does not follow (a fire ball) keeps the plain line.
    castLegs(p);
    GeneratePositionsPoints();
    return;
  }
  Vec2 origin = transform().position();
  if (!shot || !preview_.shoots) {
    // The way it would go, grey: no promise of a shot.
    float length = std::min((p - origin).length(), kCastLength);
    // The path stops at the pointer or after 10 units, whichever is nearer. A pointer 3 units away
    // gets five dots, the last at about 2.67.
    shownPrecise_ = placePath({origin, origin + aim_ * length}, kNoShotColour);
    return;
  }
  shownPrecise_ = placePath(preview_.path, col);
  if (!preview_.cell || !ghost) return;
  auto* sr = ghost->getComponent<engine::SpriteRenderer>();
  auto* ballLook = shot->getComponent<engine::SpriteRenderer>();
  if (!sr || !ballLook) return;
  ghost->transform().setPosition(preview_.cellPosition);
  ghost->transform().setLocalScale(shot->transform().lossyScale());
  // The ghost borrows the waiting ball's current picture, so it matches the shot's colour.
  sr->sprite = ballLook->sprite;
  sr->color = engine::Color::white().withAlpha(kGhostAlpha);
  sr->setEnabled(true);
}

int DrawLine::placePath(const std::vector<Vec2>& path, engine::Color colour) {
  int shown = 0;
  GameObject* previous = nullptr;
  float next = 0;  // from the start of the segment to the next dot
  for (size_t i = 0; i + 1 < path.size() && shown < kPreciseDots; ++i) {
    Vec2 a = path[i], b = path[i + 1];
    float length = (b - a).length();
    Vec2 u = (b - a).normalized();
    float s = next;
    for (; s < length && shown < kPreciseDots; s += kDotSpacing) {
      // A missing dot ends the path early, and the count covers only the dots placed.
      if (!precisePoints[shown]) return shown;
      GameObject& dot = *precisePoints[shown++];
      Vec2 at = a + u * s;
      dot.transform().setPosition(at);
      dress(dot, colour);
      if (auto* lp = dot.getComponent<LinePoint>()) lp->startPoint = lp->nextPoint = at;
      // Each dot points to the one after it. The last keeps its own position as its next point.
      if (previous)
        if (auto* prev = previous->getComponent<LinePoint>()) prev->nextPoint = at;
      previous = &dot;
    }
    // The remainder carries over, so the spacing runs on round a bounce. A first segment 1.0 long
    // holds dots at 0 and 0.67, and the next dot falls 0.33 into the second segment.
    next = s - length;
  }
  return shown;
}

void DrawLine::castLegs(Vec2 p) {
  Vec2 origin = transform().position();
  setLinePoint(0, origin);
  waypoints[0] = origin;
  Vec2 d = ball::shotDirection(origin, p);
  Vec2 end = origin + d * kCastLength;
  // The first accepted hit ends the walk, so this needs the hits nearest first.
  for (const auto& hit : engine().physics().lineCastAll(origin, end))
    if (handleHit(hit, end)) break;
}

// Returns true when the line ends or bounces here. The two borders named below do not stop it, and
// the walk goes on to whatever lies behind them.
bool DrawLine::handleHit(const engine::RaycastHit& hit, Vec2 end) {
  if (!hit.gameObject) return false;
  setLinePoint(1, hit.point);
  const GameObject& o = *hit.gameObject;
  const std::string& layer = engine().layerToName(o.layer());
  if (layer == "Border" && o.name() != "GameOverBorder" && o.name() != "borderForRoundedLevels") {
    waypoints[1] = hit.point;
    // The rebound leg mirrors the first one off the wall, the way the ball will go; a point
    // far along it gives the direction.
    Vec2 incoming = (hit.point - waypoints[0]).normalized();
    waypoints[2] = hit.point + engine::reflect(incoming, hit.normal) * 100.0f;
    setLinePoint(2, waypoints[2]);
    return true;
  }
  if (layer == "Ball") {
    // Equal waypoints make the second leg zero long, so it gets no dots.
    waypoints[1] = waypoints[2] = hit.point;
    setLinePoint(2, hit.point);
    return true;
  }
  // Provisional full length; a wall or ball further along overwrites it.
  waypoints[1] = waypoints[2] = end;
  return false;
}

void DrawLine::setLinePoint(size_t index, Vec2 p) {
  if (!line) return;
  if (line->points.size() <= index) line->points.resize(index + 1);
  line->points[index] = p;
}

void DrawLine::takeCatapultColour() {
  auto* slot = PlayField::catapult();
  GameObject* b = slot ? slot->Busy() : nullptr;
  auto* sr = b ? b->getComponent<engine::SpriteRenderer>() : nullptr;
  // With no readable picture the previous colour stays in use.
  if (!sr || !sr->sprite || !sr->sprite->hasPixels()) return;
  col = sampleBilinear(sr->sprite->pixels(), 0.6f, 0.6f).withAlpha(1);
  ballSprite_ = sr->sprite;
}

void DrawLine::dress(GameObject& dot, engine::Color colour) const {
  auto* sr = dot.getComponent<engine::SpriteRenderer>();
  if (!sr) return;
  sr->setEnabled(true);
  // Only dots in the shot's colour take the ball's picture; a no-shot line keeps plain dots.
  if (symbolDots && ballSprite_ && colour == col) {
    sr->sprite = ballSprite_;
    sr->size = Vec2{kSymbolDotWorld, kSymbolDotWorld};
    sr->color = engine::Color::white();
    return;
  }
  if (dotSprite_) sr->sprite = dotSprite_;
  // The dot may have been a sized ball picture before, so the override has to go.
  sr->size.reset();
  sr->color = colour;
}

int DrawLine::placeLeg(engine::Ref<GameObject>* dots, int count, Vec2 from, Vec2 to, float spacing,
                       engine::Color colour) {
  float length = (to - from).length();
  Vec2 u = (to - from).normalized();
  int shown = 0;
  for (int i = 0; i < count; ++i) {
    float s = i * spacing;
    // Dots at or past the end of the leg stay hidden. A leg of 1.2 with spacing 0.5 shows three,
    // at 0, 0.5 and 1.0.
    if (s >= length || !dots[i]) continue;
    Vec2 at = from + u * s;
    GameObject& dot = *dots[i];
    dot.transform().setPosition(at);
    dress(dot, colour);
    if (auto* lp = dot.getComponent<LinePoint>()) lp->startPoint = lp->nextPoint = at;
    if (i >= 1 && dots[i - 1])
      if (auto* prev = dots[i - 1]->getComponent<LinePoint>()) prev->nextPoint = at;
    ++shown;
  }
  return shown;
}

void DrawLine::GeneratePositionsPoints() {
  ++recomputes_;
  shownPrecise_ = 0;
  takeCatapultColour();
  // The new legs may need fewer dots than the last ones, and the surplus would otherwise stay
  // visible.
  HidePoints();
  const engine::Color colour = aimShoots_ ? col : kNoShotColour;
  shown1_ = placeLeg(pointers.data(), kFirstLegDots, waypoints[0], waypoints[1], 1 / 1.5f, colour);
  shown2_ = placeLeg(pointers2.data(), kSecondLegDots, waypoints[1], waypoints[2], 0.5f, colour);
}
