/*
 * Flattens the live scene into one vector of draw commands in screen pixels. WorldPass walks the
 * engine's renderers, converts them from world units through the main camera and drops what falls
 * outside the view; the result is then sorted. The UI walk appends to the same vector afterwards,
 * so its items keep the order visitUI gives them and paint over the world. Sorting any later would
 * mix canvases into the world. Commands point back to their components without owning them.
 */
#include "engine/render/draw_list.h"

#include "engine/engine.h"
#include "engine/language/translation.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_burst.h"
#include "engine/render/redraw_planner.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_text.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Adds up local z along the parent chain, ignoring scale and rotation: a child at 1 under a parent
// at 2 sorts at 3.
float worldZ(const GameObject& obj) {
  float z = 0;
  for (const GameObject* o = &obj; o; o = o->parent()) z += o->transform().localZ();
  return z;
}

// Lives for one buildDrawList call, as it holds references to the engine, camera and output. The
// view is in world units, the screen in pixels.
struct WorldPass {
  Engine& engine;
  const Camera& cam;
  float ppu;
  Rect view;
  Vec2 screen;
  SortingLayers& layers;
  std::vector<DrawCommand>& out;

  DrawCommand base(const Component& c, const std::string& layer, int order) {
    DrawCommand d;
    d.source = &c;
    d.layer = layers.index(layer);
    d.order = order;
    d.z = worldZ(c.gameObject());
    return d;
  }

  bool offScreen(Vec2 world, float radius) const {
    return world.x + radius < view.min.x || world.x - radius > view.max.x || world.y + radius < view.min.y ||
           world.y - radius > view.max.y;
  }

  /// No pixel of the command lands in the play area (texts and lines, whose extent is known
  /// only once made). Left in, the map's hundreds of labels would be drawn, outside, every frame.
  bool offScreen(const DrawCommand& d) const {
    Rect b = screenBounds(d);
    return b.max.x < 0 || b.min.x > screen.x || b.max.y < 0 || b.min.y > screen.y;
  }

  void sprite(const SpriteRenderer& r) {
    if (!r.visible || !r.sprite || !r.sprite->hasPixels()) return;
    const Transform& t = r.transform();
    Vec2 scale = t.lossyScale();
    Vec2 size = r.drawSize();
    Vec2 world{size.x * scale.x, size.y * scale.y};
    // A negative scale mirrors the sprite, and together with a set flip it cancels out. From here
    // the flags alone carry the mirroring, so the size can be made positive.
    bool fx = r.flipX != (world.x < 0), fy = r.flipY != (world.y < 0);
    world = {std::abs(world.x), std::abs(world.y)};
    Vec2 pivot = r.sprite->pivot;
    // A pivot at 0.25 becomes 0.75 in the mirrored picture, which keeps the object's position on
    // the same spot of it.
    if (fx) pivot.x = 1 - pivot.x;
    if (fy) pivot.y = 1 - pivot.y;
    // Commands are placed by centre, not pivot: with pivot (0.5, 0) and a height of 2 the centre
    // lies 1 unit above the position, before turning with the object.
    Vec2 offset{(0.5f - pivot.x) * world.x, (0.5f - pivot.y) * world.y};
    Vec2 centre = t.position() + rotate(offset, t.rotation());
    // Half the diagonal never exceeds half of width plus height, so this radius covers any
    // rotation: 4 by 2 gives 4.5 against about 2.24.
    if (offScreen(centre, (world.x + world.y) * 0.75f)) return;
    DrawCommand d = base(r, r.sortingLayer, r.sortingOrder);
    d.sprite = r.sprite;
    d.center = cam.worldToScreen(centre);
    d.size = world * ppu;
    d.rotation = t.rotation();
    d.flipX = fx;
    d.flipY = fy;
    d.color = r.color;
    out.push_back(std::move(d));
  }

  void text(const TextRenderer& r) {
    if (r.text.empty()) return;
    DrawCommand d = base(r, r.sortingLayer, r.sortingOrder);
    d.kind = DrawKind::Text;
    d.text = tr(r.text);
    d.center = cam.worldToScreen(r.transform().position());
    // Height 0.5 at scale 2 and 100 pixels per unit gives 100 pixels. Letters follow the y scale
    // and the wrap width the x scale, so a larger x scale only makes room for longer lines.
    d.fontPx = r.height * std::abs(r.transform().lossyScale().y) * ppu;
    if (r.maxWidth > 0) {
      d.wrapPx = r.maxWidth * std::abs(r.transform().lossyScale().x) * ppu;
      d.boxPx = {d.wrapPx, 0};
      d.shrink = true;
    }
    d.align = r.align;
    d.bold = r.bold;
    d.outline = r.outline;
    d.color = r.color;
    if (offScreen(d)) return;
    out.push_back(std::move(d));
  }

  void line(const LineRenderer& r) {
    if (r.points.size() < 2) return;
    DrawCommand d = base(r, r.sortingLayer, r.sortingOrder);
    d.kind = DrawKind::Line;
    for (Vec2 p : r.worldPoints()) d.points.push_back(cam.worldToScreen(p));
    d.width = r.width * ppu;
    d.color = r.color;
    if (offScreen(d)) return;
    out.push_back(std::move(d));
  }

  void particles(const ParticleBurst& b) {
    SpritePtr s = b.sprite ? b.sprite : Sprite::softDot();
    for (const Particle& p : b.particles()) {
      float size = b.sizeOf(p);
      if (size <= 0 || offScreen(p.position, size)) continue;
      // All particles of a burst share source, layer, order and depth, so the stable sort keeps
      // them in the order of particles().
      DrawCommand d = base(b, b.sortingLayer, b.sortingOrder);
      d.sprite = s;
      d.center = cam.worldToScreen(p.position);
      d.size = Vec2{size, size} * ppu;
      d.rotation = p.rotation;
      d.color = b.colorOf(p);
      out.push_back(std::move(d));
    }
  }

  void run() {
    for (Component* c : engine.renderers()) {
      const GameObject& obj = c->gameObject();
      if (!c->enabled() || obj.destroyRequested() || !obj.activeInHierarchy()) continue;
      // The role alone decides the cast, so a component must return the role of the class it
      // really is.
      switch (c->drawRole()) {
        case Component::DrawRole::Sprite:
          sprite(static_cast<SpriteRenderer&>(*c));
          break;
        case Component::DrawRole::Text:
          text(static_cast<TextRenderer&>(*c));
          break;
        case Component::DrawRole::Line:
          line(static_cast<LineRenderer&>(*c));
          break;
        case Component::DrawRole::Particles:
          particles(static_cast<ParticleBurst&>(*c));
          break;
        default:
          break;
      }
    }
  }
};

void image(const UIImage& img, const UIFrame& f, std::vector<DrawCommand>& out) {
  if (img.color.a <= 0 || img.fillAmount <= 0) return;
  Rect r = f.screenRect();
  Vec2 size = r.size();
  SpritePtr s = img.sprite && img.sprite->hasPixels() ? img.sprite : Sprite::whitePixel();
  // Shrinks one side until the picture's shape fits: a square picture in a 200 by 100 frame
  // becomes 100 by 100. The size checks keep the divisions valid.
  if (img.preserveAspect && img.sprite && size.x > 0 && size.y > 0) {
    float aspect = static_cast<float>(s->pixelWidth()) / static_cast<float>(s->pixelHeight());
    if (size.x / size.y > aspect)
      size.x = size.y * aspect;
    else
      size.y = size.x / aspect;
  }
  DrawCommand d;
  d.source = &img;
  d.ui = true;
  d.sprite = s;
  d.color = img.color;
  d.rotation = f.rotation;
  d.center = r.center();
  float fill = std::min(img.fillAmount, 1.0f);
  // Filling runs from the left: width 200 at 0.25 becomes 50, the centre moves 75 left so the left
  // edge stays, and uv ends at 0.25 so the picture is cut, not squeezed.
  if (fill < 1) {
    d.center.x -= size.x * (1 - fill) * 0.5f;
    size.x *= fill;
    d.uv.max.x = fill;
  }
  d.size = size;
  out.push_back(std::move(d));
}

void text(const UIText& t, const UIFrame& f, std::vector<DrawCommand>& out) {
  if (t.text.empty()) return;
  Rect r = f.screenRect();
  DrawCommand d;
  d.kind = DrawKind::Text;
  d.source = &t;
  d.ui = true;
  d.text = tr(t.text);
  d.fontPx = t.fontSize * std::abs(f.scale.y);
  d.align = t.align;
  d.bold = t.bold;
  d.wrapPx = t.wrap ? r.width() : 0;
  d.boxPx = {std::max(0.0f, r.width()), std::max(0.0f, r.height())};
  d.shrink = t.shrink;
  d.outline = t.outline;
  d.shadow = t.shadow;
  d.color = t.color;
  d.center = {t.align == TextAlign::Left    ? r.min.x
              : t.align == TextAlign::Right ? r.max.x
                                            : r.center().x,
              r.center().y};
  out.push_back(std::move(d));
}

}  // namespace

std::vector<DrawCommand> buildDrawList(Engine& engine) {
  std::vector<DrawCommand> out;
  if (Camera* cam = Camera::main(engine)) {
    WorldPass pass{engine,
                   *cam,
                   cam->pixelsPerUnit(),
                   cam->visibleRect(),
                   engine.screenSize(),
                   engine.service<SortingLayers>(),
                   out};
    pass.run();
    // Stable, so that items with equal keys keep the order of renderers() instead of swapping
    // places between frames. Larger z comes first and gets painted over.
    std::stable_sort(out.begin(), out.end(), [](const DrawCommand& a, const DrawCommand& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      return a.z > b.z;
    });
  }
  visitUI(engine, [&](UIElement& e, const UIFrame& f) {
    if (e.drawRole() == Component::DrawRole::UIImage)
      image(static_cast<UIImage&>(e), f, out);
    else if (e.drawRole() == Component::DrawRole::UIText)
      text(static_cast<UIText&>(e), f, out);
  });
  // Invisible items put no pixel on screen; left in, a hidden item that moves would cost
  // a redraw every frame.
  std::erase_if(out, [](const DrawCommand& c) { return c.color.a <= 0; });
  return out;
}

Color backgroundColor(Engine& engine) {
  Camera* cam = Camera::main(engine);
  return cam ? cam->background : Color::black();
}

}  // namespace engine
