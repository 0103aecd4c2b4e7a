#pragma once
// The standard pieces of every screen, in the house style (docs/art.md): a popup panel, pill
// and round buttons, text in its roles. Sizes and positions are canvas units (540×960).

#include "art/style.h"
#include "art/svg_writer.h"

#include "engine/art/icons.h"
#include "engine/game_object.h"

#include <functional>
#include <string>

namespace engine {
class Engine;
class UIText;
}  // namespace engine

namespace widgets {

/// What a line of text is for: picks its size, weight and colours.
enum class TextRole {
  Hero,         ///< a big word over the scene (praise, "Level 12")
  Title,        ///< a popup's title, on a panel
  Body,         ///< sentences on a panel
  Caption,      ///< small text on a panel
  OnScene,      ///< counters and captions over the scene: light with a dark outline
  ButtonLabel,  ///< a button's word
};

/// A full-screen veil that dims what is behind a popup and takes its taps.
engine::GameObject& dimmer(engine::Engine& e, engine::GameObject& parent, std::string name = "Dim");
/// The popup panel, centred at `pos`.
engine::GameObject& panel(engine::Engine& e, engine::GameObject& parent, std::string name, engine::Vec2 size,
                          engine::Vec2 pos = {});
/// A dark plate for counters over the scene.
engine::GameObject& plate(engine::Engine& e, engine::GameObject& parent, std::string name, engine::Vec2 size,
                          engine::Vec2 pos = {});
/// A pill button with a word; `onClick` runs on a tap.
engine::GameObject& button(engine::Engine& e, engine::GameObject& parent, std::string name, std::string label,
                           engine::Vec2 pos, art::ButtonStyle style, std::function<void()> onClick,
                           engine::Vec2 size = {art::shape::kButtonWidth, art::shape::kButtonHeight});
/// A round button with a white icon.
engine::GameObject& roundButton(engine::Engine& e, engine::GameObject& parent, std::string name,
                                engine::Icon icon, engine::Vec2 pos, art::ButtonStyle style,
                                std::function<void()> onClick, float diameter = art::shape::kRoundButton);
/// A line of text in a role, in a box `width` wide (0: the paper of the panel it is on, else 440).
engine::UIText& label(engine::Engine& e, engine::GameObject& parent, std::string name, std::string text,
                      engine::Vec2 pos, TextRole role, float width = 0);

}  // namespace widgets
