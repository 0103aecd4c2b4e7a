/*
 * Turns canvases and anchors into pixel frames. canvasFrame() makes the root frame and
 * childFrame() derives each further one from its parent's. visitUI() carries frames down the tree
 * in drawing order, while uiFrame() climbs from one object to its canvas and lays out on the way
 * back, so both paths share the same arithmetic.
 */
#include "engine/ui/ui_layout.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_element.h"

#include <algorithm>

namespace engine {

namespace {

Vec2 mul(Vec2 a, Vec2 b) {
  return {a.x * b.x, a.y * b.y};
}

Canvas* ownCanvas(const GameObject& obj) {
  return obj.getComponent<Canvas>();
}

void visitObject(GameObject& obj, const UIFrame& parent,
                 const std::function<void(UIElement&, const UIFrame&)>& visit) {
  // activeSelf() is enough: the walk starts at a canvas active in the hierarchy and stops at
  // inactive objects.
  if (!obj.activeSelf()) return;
  UIFrame frame = childFrame(parent, obj);
  for (auto* e : obj.getComponents<UIElement>()) {
    if (!e->enabled()) continue;
    // Further elements on the object get their own frame, but children are laid out in the first
    // one's, even when that one is disabled.
    visit(*e, e == obj.getComponent<UIElement>() ? frame : childFrame(parent, obj, e));
  }
  for (auto* child : obj.children())
    if (!ownCanvas(*child)) visitObject(*child, frame, visit);  // a nested canvas draws on its own
}

}  // namespace

Rect UIFrame::screenRect() const {
  Vec2 lo = pivotPx - mul(mul(pivot, size), scale);
  Vec2 hi = pivotPx + mul(mul(Vec2{1, 1} - pivot, size), scale);
  // A negative scale swaps the corners, so they are sorted again. Rotation is left out.
  return {{std::min(lo.x, hi.x), std::min(lo.y, hi.y)}, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)}};
}

UIFrame canvasFrame(const Canvas& canvas) {
  UIFrame f;
  f.canvas = const_cast<Canvas*>(&canvas);
  Engine& engine = canvas.engine();
  if (!canvas.worldSpace) {
    float s = Canvas::scaleFor(engine.screenSize());
    // Pivot and pixel origin are both the lower left corner. A 1080 × 1920 screen gives s = 2 and
    // a size of 540 × 960.
    f.pivot = {0, 0};
    f.pivotPx = {0, 0};
    f.scale = {s, s};
    f.size = engine.screenSize() / s;
    return f;
  }
  Camera* cam = Camera::main(engine);
  float ppu = cam ? cam->pixelsPerUnit() : 1;
  Vec2 pos = canvas.transform().position();
  Vec2 ls = canvas.transform().lossyScale();
  f.pivotPx = cam ? cam->worldToScreen(pos) : pos;
  f.scale = ls * (ppu * canvas.unitsToWorld);
  f.size = canvas.worldSize;
  f.rotation = canvas.transform().rotation();
  return f;
}

UIFrame childFrame(const UIFrame& parent, const GameObject& obj, const UIElement* element) {
  if (Canvas* c = ownCanvas(obj)) return canvasFrame(*c);
  if (!element) element = obj.getComponent<UIElement>();
  // Without an element these values stretch over the whole parent, so its rectangle passes
  // through, moved by the local position.
  Vec2 aMin{0, 0}, aMax{1, 1}, extra{0, 0}, pivot{0.5f, 0.5f};
  if (element) {
    aMin = element->anchorMin;
    aMax = element->anchorMax;
    extra = element->size;
    pivot = element->pivot;
  }
  // The parent's lower left corner measured from its pivot, since pivotPx is where that pivot
  // lies. In a 540 × 960 canvas with pivot 0, centre anchors give lo = hi = (270, 480).
  Vec2 parentMin = -mul(parent.pivot, parent.size);
  Vec2 lo = parentMin + mul(aMin, parent.size);
  Vec2 hi = parentMin + mul(aMax, parent.size);
  UIFrame f;
  f.canvas = parent.canvas;
  f.size = mul(aMax - aMin, parent.size) + extra;
  f.pivot = pivot;
  Vec2 local = lo + mul(hi - lo, pivot) + obj.transform().localPosition();
  // The offset uses the parent's scale alone; the object's own scale acts about its pivot and does
  // not move it.
  f.pivotPx = parent.pivotPx + mul(local, parent.scale);
  f.scale = mul(parent.scale, obj.transform().localScale());
  f.rotation = parent.rotation + obj.transform().localRotation();
  return f;
}

std::optional<UIFrame> uiFrame(const GameObject& obj, const UIElement* element) {
  if (Canvas* c = ownCanvas(obj)) return canvasFrame(*c);
  if (!obj.parent()) return std::nullopt;
  auto parent = uiFrame(*obj.parent());
  if (!parent) return std::nullopt;
  return childFrame(*parent, obj, element);
}

void visitUI(Engine& engine, const std::function<void(UIElement&, const UIFrame&)>& visit) {
  std::vector<Canvas*> canvases;
  for (Canvas* c : Canvas::all(engine))
    if (c->enabled() && !c->gameObject().destroyRequested() && c->gameObject().activeInHierarchy())
      canvases.push_back(c);
  // World-space canvases first, then screen space by sort order; creation order breaks ties.
  std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
    if (a->worldSpace != b->worldSpace) return a->worldSpace;
    return a->sortOrder < b->sortOrder;
  });
  for (auto* c : canvases) {
    GameObject& root = c->gameObject();
    UIFrame frame = canvasFrame(*c);
    // Elements on the canvas object itself take the canvas frame, so their anchors and size play
    // no part.
    for (auto* e : root.getComponents<UIElement>())
      if (e->enabled()) visit(*e, frame);
    for (auto* child : root.children())
      if (!ownCanvas(*child)) visitObject(*child, frame, visit);
  }
}

}  // namespace engine
