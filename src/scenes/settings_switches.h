#pragma once
// The switches of the settings panels (the strip of the start screen and the map, the level's pause
// panel, the map's sound corner): round buttons whose red cross shows while a setting is off.

#include "scenes/menu_widgets.h"
#include "ui/AnimationManager.h"

#include "engine/math.h"

#include <functional>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace menu {

/// The sound ("SoundOff") or music ("MusicOff") switch: the icon with its "off" marker "Off" drawn
/// over it, switched by `toggle` of `m`; the marker follows the stored switch whenever shown.
engine::GameObject& audioSwitch(engine::Engine& e, engine::GameObject& panel, const char* name,
                                engine::Icon icon, engine::Vec2 pos, float size, AnimationManager& m,
                                void (AnimationManager::*toggle)(engine::GameObject&));
/// A round button whose icon is one of the menus' own pictures.
engine::GameObject& pictureButton(engine::Engine& e, engine::GameObject& parent, const char* name,
                                  engine::SpritePtr picture, engine::Vec2 pos, float size, ButtonKind kind,
                                  std::function<void()> onClick);
/// The colour-blind switch ("ColourBlind"): a ball with its symbol.
engine::GameObject& symbolsSwitch(engine::Engine& e, engine::GameObject& panel, engine::Vec2 pos, float size);
/// The left-handed switch ("LeftHanded"): "L" on a round button.
engine::GameObject& handSwitch(engine::Engine& e, engine::GameObject& panel, engine::Vec2 pos, float size);
/// The precise-aim switch ("PreciseAim"): a dotted line rising to a ball.
engine::GameObject& preciseAimSwitch(engine::Engine& e, engine::GameObject& panel, engine::Vec2 pos,
                                     float size);
/// The language switch ("Language"): the language's mark ("DE") on a round button; a press goes on
/// to the next shipped language and stores it. Its caption names the language in itself.
engine::GameObject& languageSwitch(engine::Engine& e, engine::GameObject& panel, engine::Vec2 pos, float size,
                                   float captionWidth = 0, engine::Color captionColor = Palette::text());
/// A small caption under a switch of `size` (`width` wide; 0: a little wider than the switch), in
/// ink for a paper panel or light (outlined) for a dark plate.
engine::UIText& switchCaption(engine::Engine& e, engine::GameObject& sw, const char* text, float size,
                              float width = 0, engine::Color color = Palette::text());
/// The height a caption takes under its switch.
inline constexpr float kCaptionHeight = 30;

}  // namespace menu
