#pragma once
// The look of the menus in one place: panels, buttons, labels and icons drawn by code, sized in
// canvas units (960 high). Every screen builds its interface from these.

#include "engine/art/color.h"
#include "engine/art/icons.h"
#include "engine/math.h"
#include "engine/render/sprite.h"

#include <functional>
#include <string>

namespace engine {
class Engine;
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace menu {

/// Colours of the menus.
struct Palette {
  static engine::Color panel() { return engine::Color::fromHex(0xfff6e0); }
  static engine::Color panelEdge() { return engine::Color::fromHex(0xe08a2c); }
  static engine::Color title() { return engine::Color::fromHex(0xd0602a); }
  static engine::Color text() { return engine::Color::fromHex(0x5a4632); }
  static engine::Color light() { return engine::Color::white(); }
  static engine::Color gold() { return engine::Color::fromHex(0xffc93c); }
  static engine::Color heart() { return engine::Color::fromHex(0xe8403a); }
  static engine::Color gem() { return engine::Color::fromHex(0x3ad0e8); }
};

/// Dark is the see-through bar look of the wallet.
enum class ButtonKind { Green, Orange, Blue, Red, Grey, Dark };

/// Type sizes in canvas units.
inline constexpr float kTitleSize = 46;
inline constexpr float kTextSize = 28;
inline constexpr float kButtonTextSize = 34;
inline constexpr float kSmallSize = 22;
/// The smallest side of anything the player taps.
inline constexpr float kTouchSize = 80;

/// An empty UI object under `parent` at `pos`.
engine::GameObject& node(engine::Engine& e, engine::GameObject& parent, std::string name,
                         engine::Vec2 pos = {});
/// A label; `width` is its rectangle's width.
engine::UIText& label(engine::Engine& e, engine::GameObject& parent, std::string name, std::string text,
                      engine::Vec2 pos, float size = kTextSize, engine::Color color = Palette::text(),
                      bool bold = false, float width = 440);
/// A rounded panel of that size.
engine::UIImage& panel(engine::Engine& e, engine::GameObject& parent, std::string name, engine::Vec2 size,
                       engine::Vec2 pos = {}, engine::Color fill = Palette::panel(),
                       engine::Color edge = Palette::panelEdge());
/// A picture at its size (from the sprite library, or `sprite`).
engine::UIImage& picture(engine::Engine& e, engine::GameObject& parent, std::string name,
                         engine::SpritePtr sprite, engine::Vec2 pos, engine::Vec2 size);
/// A button with a caption; `onClick` runs on a click.
engine::GameObject& button(engine::Engine& e, engine::GameObject& parent, std::string name,
                           std::string caption, engine::Vec2 pos, engine::Vec2 size, ButtonKind kind,
                           std::function<void()> onClick);
/// A round button showing an icon.
engine::GameObject& iconButton(engine::Engine& e, engine::GameObject& parent, std::string name,
                               engine::Icon icon, engine::Vec2 pos, float size, ButtonKind kind,
                               std::function<void()> onClick);
/// The icon picture (white unless told).
engine::SpritePtr iconSprite(engine::Engine& e, engine::Icon icon, int px,
                             engine::Color color = Palette::light());
/// A gear wheel (the settings button).
engine::SpritePtr gearSprite(engine::Engine& e, int px);
/// A star picture, lit or dim.
engine::SpritePtr starSprite(engine::Engine& e, bool lit, int px);

/// A popup under "Canvas": a dimmed screen that blocks what is below, a panel and its title.
/// Returns the panel; the root (named `name`) is the panel's parent and starts hidden.
engine::GameObject& popup(engine::Engine& e, engine::GameObject& canvas, std::string name, std::string title,
                          engine::Vec2 panelSize);

}  // namespace menu
