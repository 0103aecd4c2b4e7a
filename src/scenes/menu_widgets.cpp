/*
 * Builds the menus' interface pieces on top of the shared widgets and draws their small pictures
 * in code. Helpers that create objects hang them under the given parent and return the object or
 * the component a caller is likely to adjust. Picture helpers put whatever changes the drawing
 * into a name and pass it to the cache, which looks in the engine's own library, then in one that
 * lasts for the whole run, and draws only when both lack the name. Two different drawings must
 * therefore never share a name.
 */
#include "scenes/menu_widgets.h"

#include "widgets/widgets.h"

#include "engine/art/shapes.h"
#include "engine/art/sprite_toolkit.h"
#include "engine/engine.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace menu {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Green and Dark both end in the default. `button` handles Dark before it asks for a style,
// whereas `iconButton` passes each kind through here, so a Dark icon button looks like a Green
// one.
art::ButtonStyle styleOf(ButtonKind kind) {
  switch (kind) {
    case ButtonKind::Blue:
      return art::ButtonStyle::Secondary;
    case ButtonKind::Orange:
      return art::ButtonStyle::Warm;
    case ButtonKind::Red:
      return art::ButtonStyle::Danger;
    default:
      return art::ButtonStyle::Primary;
  }
}

// Packs the colour as alpha, red, green, blue, eight bits each, for use in a picture's name;
// opaque white gives ffffffff. Parts are clamped first, because 1.2 would become 306, need a ninth
// bit and spill into its neighbour.
unsigned hexOf(Color c) {
  auto ch = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return ch(c.a) << 24 | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
}

}  // namespace

namespace {

/// Drawing takes a moment: each picture is drawn once per run and shared by every engine.
engine::SpriteLibrary& runPictures() {
  // Created at the first call and kept until the program ends, so the drawings outlive the engine
  // that first asked for them.
  static engine::SpriteLibrary drawn;
  return drawn;
}

}  // namespace

// A name already in the engine's library wins, and `draw` is then not called at all. Otherwise
// `draw` runs before this function returns, unless an earlier engine of the run has left the
// picture behind.
engine::SpritePtr cached(engine::Engine& e, const std::string& name,
                         const std::function<engine::Image()>& draw) {
  auto& lib = e.service<engine::SpriteLibrary>();
  if (lib.has(name)) return lib.get(name);
  engine::SpriteLibrary& drawn = runPictures();
  if (!drawn.has(name)) drawn.add(name, draw());
  // Enters the run's picture in this engine's library as well, so the next request ends at the
  // first lookup.
  return lib.add(name, drawn.get(name));
}

// Takes the size up front because nothing has been drawn yet. `draw` is stored for later use, so
// it must own what it needs: a captured reference to a caller's local would be dead by then.
engine::SpritePtr cachedLazy(engine::Engine& e, const std::string& name, int width, int height,
                             std::function<engine::Image()> draw) {
  auto& lib = e.service<engine::SpriteLibrary>();
  if (lib.has(name)) return lib.get(name);
  engine::SpriteLibrary& drawn = runPictures();
  if (!drawn.has(name)) drawn.addLazy(name, width, height, std::move(draw));
  return lib.add(name, drawn.get(name));
}

GameObject& node(engine::Engine& e, GameObject& parent, std::string name, Vec2 pos) {
  GameObject& o = e.createObject(std::move(name), &parent);
  o.transform().setLocalPosition(pos);
  return o;
}

// The height follows from the type size: at size 20 a bold label is 30 high and a plain one 52.
// Colours with a luminance of up to 0.8 get no outline from here.
engine::UIText& label(engine::Engine& e, GameObject& parent, std::string name, std::string text, Vec2 pos,
                      float size, Color color, bool bold, float width) {
  GameObject& o = node(e, parent, std::move(name), pos);
  auto& t = o.addComponent<engine::UIText>(std::move(text));
  // A sentence (not bold) may take two lines where a translation is longer than the English.
  t.size = {width, size * (bold ? 1.5f : 2.6f)};
  t.fontSize = size;
  t.color = color;
  t.bold = bold;
  // Light text stands over the scene or a coloured face: it gets the house outline.
  if (color.luminance() > 0.8f) t.outline = Palette::outline();
  return t;
}

// Returns the image instead of the object, which callers reach through `gameObject()`. This relies
// on the widget carrying a `UIImage`, as does `plate` below.
engine::UIImage& panel(engine::Engine& e, GameObject& parent, std::string name, Vec2 size, Vec2 pos) {
  return *widgets::panel(e, parent, std::move(name), size, pos).getComponent<engine::UIImage>();
}

engine::UIImage& plate(engine::Engine& e, GameObject& parent, std::string name, Vec2 size, Vec2 pos) {
  return *widgets::plate(e, parent, std::move(name), size, pos).getComponent<engine::UIImage>();
}

engine::UIImage& picture(engine::Engine& e, GameObject& parent, std::string name, engine::SpritePtr sprite,
                         Vec2 pos, Vec2 size) {
  GameObject& o = node(e, parent, std::move(name), pos);
  auto& img = o.addComponent<engine::UIImage>(std::move(sprite));
  img.size = size;
  img.preserveAspect = true;
  // A picture often lies on a button or a panel, so it must not catch the taps meant for what is
  // under it.
  img.raycastTarget = false;
  return img;
}

// Takes the place before the size, while `panel` and `plate` take the size first; both are a
// `Vec2`, so the compiler won't notice a swap.
GameObject& button(engine::Engine& e, GameObject& parent, std::string name, std::string caption, Vec2 pos,
                   Vec2 size, ButtonKind kind, std::function<void()> onClick) {
  if (kind != ButtonKind::Dark)
    return widgets::button(e, parent, std::move(name), std::move(caption), pos, styleOf(kind),
                           std::move(onClick), size);
  // The shared widgets have no dark style here, so this kind is put together by hand: a plate, a
  // centred caption as wide as the plate, and the click handler on the plate itself.
  GameObject& o = plate(e, parent, std::move(name), size, pos).gameObject();
  widgets::label(e, o, "Label", std::move(caption), {0, 0}, widgets::TextRole::OnScene, size.x);
  o.addComponent<engine::UIButton>(std::move(onClick));
  return o;
}

GameObject& iconButton(engine::Engine& e, GameObject& parent, std::string name, engine::Icon icon, Vec2 pos,
                       float size, ButtonKind kind, std::function<void()> onClick) {
  return widgets::roundButton(e, parent, std::move(name), icon, pos, styleOf(kind), std::move(onClick), size);
}

engine::SpritePtr iconSprite(engine::Engine& e, engine::Icon icon, int px, Color color) {
  // Size and colour are part of the name, so each tint of an icon is drawn and kept separately.
  std::string name = fmt::format("ui/icon_{}_{}_{:08x}", engine::iconName(icon), px, hexOf(color));
  return cached(e, name, [=] { return engine::icon(icon, px, color); });
}

engine::SpritePtr gearSprite(engine::Engine& e, int px) {
  return cached(e, fmt::format("ui/gear_{}", px), [px] {
    engine::Image img(px, px);
    engine::paintUnit(
        img,
        [](engine::Vec2f p) {
          // Distances are negative inside a shape. The wheel is a disc joined with eight spokes,
          // each an eighth of a turn (0.7854 radians) after the last; the spoke for k = 1 ends
          // near {0.61, 0.61}.
          float d = engine::sdf::circle(p, {0, 0}, 0.62f);
          for (int k = 0; k < 8; ++k) {
            float a = static_cast<float>(k) * 0.7854f;
            engine::Vec2f tip{0.86f * std::cos(a), 0.86f * std::sin(a)};
            d = engine::sdf::unite(d, engine::sdf::segment(p, {0, 0}, tip, 0.14f));
          }
          // The hole is cut last, since the spokes start at the centre and would fill it again.
          return engine::sdf::subtract(d, engine::sdf::circle(p, {0, 0}, 0.26f));
        },
        Color::white());
    return img;
  });
}

engine::SpritePtr shareSprite(engine::Engine& e, int px) {
  return cached(e, fmt::format("ui/share_{}", px), [px] {
    engine::Image img(px, px);
    const engine::Vec2f a{0.55f, -0.6f}, b{-0.55f, 0}, c{0.55f, 0.6f};
    engine::paintUnit(
        img,
        [=](engine::Vec2f p) {
          // Both links meet at `b`, the dot on the left; there is no link between `a` and `c`.
          float d =
              engine::sdf::unite(engine::sdf::segment(p, a, b, 0.09f), engine::sdf::segment(p, b, c, 0.09f));
          for (engine::Vec2f dot : {a, b, c}) d = engine::sdf::unite(d, engine::sdf::circle(p, dot, 0.27f));
          return d;
        },
        Color::white());
    return img;
  });
}

engine::SpritePtr cameraSprite(engine::Engine& e, int px) {
  return cached(e, fmt::format("ui/camera_{}", px), [px] {
    engine::Image img(px, px);
    engine::paintUnit(
        img,
        [](engine::Vec2f p) {
          float body = engine::sdf::roundedBox(p, {0, 0.1f}, {0.9f, 0.6f}, 0.18f);
          // The bump spans -0.70 to -0.40 and the body starts at -0.5, so the two overlap and form
          // one outline.
          body = engine::sdf::unite(body, engine::sdf::roundedBox(p, {-0.3f, -0.55f}, {0.28f, 0.15f}, 0.06f));
          float lens = engine::sdf::ring(p, {0, 0.12f}, 0.33f, 0.1f);
          // The smaller distance joins the two shapes. The hole of 0.45 is cut from the body
          // before the ring is added; cutting afterwards would remove the ring too. The ring is
          // smaller than the hole, which leaves a clear gap around the lens.
          return engine::sdf::subtract(body, engine::sdf::circle(p, {0, 0.12f}, 0.45f)) < lens
                     ? engine::sdf::subtract(body, engine::sdf::circle(p, {0, 0.12f}, 0.45f))
                     : lens;
        },
        Color::white());
    return img;
  });
}

engine::SpritePtr starSprite(engine::Engine& e, bool lit, int px) {
  std::string name = fmt::format("ui/star_{}_{}", lit ? "lit" : "dim", px);
  return cached(e, name, [=] {
    return lit ? engine::star(px, Palette::gold(), Color::fromHex(0xb87a10))
               : engine::star(px, Color::fromHex(0xd8cbb0), Color::fromHex(0xa89a80));
  });
}

// The title sits 58 units below the panel's top edge and is 120 narrower than the panel: a panel
// of 470 by 720 gives a title 350 wide, 302 above the centre.
GameObject& popup(engine::Engine& e, GameObject& canvas, std::string name, std::string title,
                  Vec2 panelSize) {
  GameObject& root = node(e, canvas, std::move(name));
  widgets::dimmer(e, root);
  GameObject& p = widgets::panel(e, root, "Panel", panelSize);
  // A long title may take two smaller lines, still clear of the frame.
  widgets::label(e, p, "Title", std::move(title), {0, panelSize.y / 2 - 58}, widgets::TextRole::Title,
                 panelSize.x - 120)
      .size.y = art::type::kTitle * 1.5f;
  // Hides the root, not the panel, so the dimmer goes with it. Callers can fill the returned panel
  // while nothing shows, and open the popup by activating its parent.
  root.setActive(false);
  return p;
}

}  // namespace menu
