#pragma once
// The menus' pieces in the house style (docs/art.md, src/ui/widgets.h): panels, buttons, labels and
// icons, sized in canvas units (960 high). Every menu screen builds its interface from these.

#include "art/style.h"

#include "engine/art/color.h"
#include "engine/art/icons.h"
#include "engine/art/image.h"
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
  static engine::Color panel() { return art::palette::color(art::palette::kPaper); }
  static engine::Color panelEdge() { return art::palette::color(art::palette::kPanelEdge); }
  static engine::Color title() { return art::palette::color(art::palette::kTitle); }
  static engine::Color text() { return art::palette::color(art::palette::kInk); }
  static engine::Color light() { return art::palette::color(art::palette::kOnDark); }
  static engine::Color outline() { return art::palette::color(art::palette::kOutline); }
  static engine::Color gold() { return art::palette::color(art::palette::kGold); }
  static engine::Color heart() { return art::palette::color(art::palette::kRed); }
  static engine::Color gem() { return engine::Color::fromHex(0x3ad0e8); }
};

/// Green: the way on; Blue: another choice; Orange: rewards and buying; Red: closing and giving up;
/// Dark: a plate over the scene (the wallet).
enum class ButtonKind { Green, Orange, Blue, Red, Dark };

/// Type sizes in canvas units.
inline constexpr float kTitleSize = art::type::kTitle;
inline constexpr float kTextSize = art::type::kBody;
inline constexpr float kButtonTextSize = art::type::kButton;
inline constexpr float kSmallSize = art::type::kSmall;
/// The smallest side of anything the player taps.
inline constexpr float kTouchSize = art::shape::kMinTouch;

/// An empty UI object under `parent` at `pos`.
engine::GameObject& node(engine::Engine& e, engine::GameObject& parent, std::string name,
                         engine::Vec2 pos = {});
/// A label; `width` is its rectangle's width.
engine::UIText& label(engine::Engine& e, engine::GameObject& parent, std::string name, std::string text,
                      engine::Vec2 pos, float size = kTextSize, engine::Color color = Palette::text(),
                      bool bold = false, float width = 440);
/// A paper panel of that size.
engine::UIImage& panel(engine::Engine& e, engine::GameObject& parent, std::string name, engine::Vec2 size,
                       engine::Vec2 pos = {});
/// A dark plate for things over the scene.
engine::UIImage& plate(engine::Engine& e, engine::GameObject& parent, std::string name, engine::Vec2 size,
                       engine::Vec2 pos = {});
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
/// Three joined dots (share a text).
engine::SpritePtr shareSprite(engine::Engine& e, int px);
/// A camera (share a screenshot).
engine::SpritePtr cameraSprite(engine::Engine& e, int px);
/// A star picture, lit or dim.
engine::SpritePtr starSprite(engine::Engine& e, bool lit, int px);

/// The picture `name` of the engine's library, drawn by `draw` the first time the run needs it.
engine::SpritePtr cached(engine::Engine& e, const std::string& name,
                         const std::function<engine::Image()>& draw);
/// The same for a picture of width × height pixels, drawn only when a frame first shows it.
engine::SpritePtr cachedLazy(engine::Engine& e, const std::string& name, int width, int height,
                             std::function<engine::Image()> draw);

/// A popup under "Canvas": a dimmed screen that blocks what is below, a panel and its title.
/// Returns the panel; the root (named `name`) is the panel's parent and starts hidden.
engine::GameObject& popup(engine::Engine& e, engine::GameObject& canvas, std::string name, std::string title,
                          engine::Vec2 panelSize);

}  // namespace menu
