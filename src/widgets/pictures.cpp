/*
 * Fills the engine's shared picture library with the game's catalogue on first use, then gets
 * sprites from it by name, for a canvas or for the world.
 */
#include "widgets/pictures.h"

#include "art/pictures.h"

#include "engine/engine.h"
#include "engine/render/picture_library.h"

namespace widgets {

engine::PictureLibrary& pictures(engine::Engine& engine) {
  auto& library = engine.service<engine::PictureLibrary>();
  // "panel" stands for the whole catalogue: while that name is defined nothing is added again, so
  // it must stay in the catalogue.
  if (!library.has("panel"))
    for (const art::NamedPicture& p : art::pictureCatalogue()) library.define(p.name, p.source);
  return library;
}

engine::SpritePtr uiPicture(engine::Engine& engine, std::string_view name, engine::Vec2 canvasSize) {
  return pictures(engine).ui(engine, name, canvasSize);
}

engine::SpritePtr worldPicture(engine::Engine& engine, std::string_view name, engine::Vec2 worldSize,
                               float detail) {
  return pictures(engine).world(engine, name, worldSize, detail);
}

}  // namespace widgets
