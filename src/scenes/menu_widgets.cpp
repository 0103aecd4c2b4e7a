#include "scenes/menu_widgets.h"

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

struct ButtonColours {
  Color fill, edge;
};

ButtonColours coloursOf(ButtonKind kind) {
  switch (kind) {
    case ButtonKind::Green:
      return {Color::fromHex(0x4cc15a), Color::fromHex(0x2b7a35)};
    case ButtonKind::Orange:
      return {Color::fromHex(0xf5a623), Color::fromHex(0xb36b0c)};
    case ButtonKind::Blue:
      return {Color::fromHex(0x3a8ee8), Color::fromHex(0x1f5aa8)};
    case ButtonKind::Red:
      return {Color::fromHex(0xe8553a), Color::fromHex(0x9e2a17)};
    case ButtonKind::Grey:
      return {Color::fromHex(0x8a93a6), Color::fromHex(0x565e70)};
    case ButtonKind::Dark:
      return {Color::fromHex(0x1a1f33, 0.8f), Color::fromHex(0xffffff, 0.55f)};
  }
  return {Color::white(), Color::black()};
}

unsigned hexOf(Color c) {
  auto ch = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return ch(c.a) << 24 | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
}

// Sprites are drawn once per size and kept in the engine's library.
engine::SpritePtr cached(engine::Engine& e, const std::string& name,
                         const std::function<engine::Image()>& draw) {
  auto& lib = e.service<engine::SpriteLibrary>();
  if (lib.has(name)) return lib.get(name);
  return lib.add(name, draw());
}

engine::SpritePtr roundedSprite(engine::Engine& e, Vec2 size, Color fill, Color edge) {
  int w = static_cast<int>(std::lround(size.x)), h = static_cast<int>(std::lround(size.y));
  float radius = std::min(28.0f, std::min(size.x, size.y) * 0.45f);
  std::string name = fmt::format("ui/round_{}x{}_{:08x}_{:08x}", w, h, hexOf(fill), hexOf(edge));
  return cached(e, name, [=] { return engine::roundedPanel(w, h, radius, fill, edge, 5); });
}

}  // namespace

GameObject& node(engine::Engine& e, GameObject& parent, std::string name, Vec2 pos) {
  GameObject& o = e.createObject(std::move(name), &parent);
  o.transform().setLocalPosition(pos);
  return o;
}

engine::UIText& label(engine::Engine& e, GameObject& parent, std::string name, std::string text, Vec2 pos,
                      float size, Color color, bool bold, float width) {
  GameObject& o = node(e, parent, std::move(name), pos);
  auto& t = o.addComponent<engine::UIText>(std::move(text));
  t.size = {width, size * 1.5f};
  t.fontSize = size;
  t.color = color;
  t.bold = bold;
  return t;
}

engine::UIImage& panel(engine::Engine& e, GameObject& parent, std::string name, Vec2 size, Vec2 pos,
                       Color fill, Color edge) {
  GameObject& o = node(e, parent, std::move(name), pos);
  auto& img = o.addComponent<engine::UIImage>(roundedSprite(e, size, fill, edge));
  img.size = size;
  return img;
}

engine::UIImage& picture(engine::Engine& e, GameObject& parent, std::string name, engine::SpritePtr sprite,
                         Vec2 pos, Vec2 size) {
  GameObject& o = node(e, parent, std::move(name), pos);
  auto& img = o.addComponent<engine::UIImage>(std::move(sprite));
  img.size = size;
  img.preserveAspect = true;
  img.raycastTarget = false;
  return img;
}

GameObject& button(engine::Engine& e, GameObject& parent, std::string name, std::string caption, Vec2 pos,
                   Vec2 size, ButtonKind kind, std::function<void()> onClick) {
  ButtonColours c = coloursOf(kind);
  engine::UIImage& img = panel(e, parent, std::move(name), size, pos, c.fill, c.edge);
  GameObject& o = img.gameObject();
  auto& text =
      label(e, o, "Label", std::move(caption), {0, 2}, kButtonTextSize, Palette::light(), true, size.x);
  text.shadow = Color::fromHex(0x000000, 0.35f);
  o.addComponent<engine::UIButton>(std::move(onClick));
  return o;
}

engine::SpritePtr iconSprite(engine::Engine& e, engine::Icon icon, int px, Color color) {
  std::string name = fmt::format("ui/icon_{}_{}_{:08x}", engine::iconName(icon), px, hexOf(color));
  return cached(e, name, [=] { return engine::icon(icon, px, color); });
}

engine::SpritePtr gearSprite(engine::Engine& e, int px) {
  return cached(e, fmt::format("ui/gear_{}", px), [px] {
    engine::Image img(px, px);
    engine::paintUnit(
        img,
        [](engine::Vec2f p) {
          float d = engine::sdf::circle(p, {0, 0}, 0.62f);
          for (int k = 0; k < 8; ++k) {
            float a = static_cast<float>(k) * 0.7854f;
            engine::Vec2f tip{0.86f * std::cos(a), 0.86f * std::sin(a)};
            d = engine::sdf::unite(d, engine::sdf::segment(p, {0, 0}, tip, 0.14f));
          }
          return engine::sdf::subtract(d, engine::sdf::circle(p, {0, 0}, 0.26f));
        },
        Palette::light());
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

GameObject& iconButton(engine::Engine& e, GameObject& parent, std::string name, engine::Icon icon, Vec2 pos,
                       float size, ButtonKind kind, std::function<void()> onClick) {
  ButtonColours c = coloursOf(kind);
  std::string spriteName = fmt::format("ui/disc_{}_{:08x}", static_cast<int>(size), hexOf(c.fill));
  int px = static_cast<int>(size);
  engine::SpritePtr disc = cached(e, spriteName, [=] {
    engine::Image img = engine::disc(px, c.edge);
    engine::Image inner = engine::disc(px - 10, c.fill);
    img.blendImage(inner, 5, 3);
    return img;
  });
  GameObject& o = node(e, parent, std::move(name), pos);
  auto& img = o.addComponent<engine::UIImage>(disc);
  img.size = {size, size};
  picture(e, o, "Icon", iconSprite(e, icon, static_cast<int>(size * 0.6f)), {0, 2},
          {size * 0.6f, size * 0.6f});
  o.addComponent<engine::UIButton>(std::move(onClick));
  return o;
}

GameObject& popup(engine::Engine& e, GameObject& canvas, std::string name, std::string title,
                  Vec2 panelSize) {
  GameObject& root = node(e, canvas, std::move(name));
  auto& dim = root.addComponent<engine::UIImage>(
      cached(e, "ui/dim", [] { return engine::Image(4, 4, Color::fromHex(0x000000, 0.6f)); }));
  dim.stretchToParent();
  engine::UIImage& p = panel(e, root, "Panel", panelSize);
  auto& t = label(e, p.gameObject(), "Title", std::move(title), {0, panelSize.y / 2 - 50}, kTitleSize,
                  Palette::title(), true, panelSize.x - 40);
  t.outline = Color::white();
  root.setActive(false);
  return p.gameObject();
}

}  // namespace menu
