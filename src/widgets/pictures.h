#pragma once
// The game's pictures (art/pictures.h) at the size a screen shows them: drawn on first use at
// the screen's real pixel size and kept, so they are crisp on every phone.

#include "engine/math.h"
#include "engine/render/sprite.h"

#include <string_view>

namespace engine {
class Engine;
class PictureLibrary;
}  // namespace engine

namespace widgets {

/// The engine's picture library with every game picture defined (cheap after the first call).
engine::PictureLibrary& pictures(engine::Engine& engine);
/// A picture for a screen-space canvas, canvasSize canvas units (540×960 reference screen).
engine::SpritePtr uiPicture(engine::Engine& engine, std::string_view name, engine::Vec2 canvasSize);
/// A picture for the world, worldSize world units (detail: see PictureLibrary::world).
engine::SpritePtr worldPicture(engine::Engine& engine, std::string_view name, engine::Vec2 worldSize,
                               float detail = 1);

}  // namespace widgets
