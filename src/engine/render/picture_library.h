#pragma once
// Named pictures drawn on first use at the pixel size they are shown at, then kept: an SVG file
// below the asset folder, SVG text written for the exact size, or a picture drawn by code. Each
// (name, size) is drawn once per program and shared by every engine (pictures are immutable,
// and names are program-wide). A missing or broken picture gives one log line and a plain
// stand-in. A service: engine.service<PictureLibrary>().

#include "engine/art/image.h"
#include "engine/art/picture_source.h"
#include "engine/math.h"
#include "engine/render/sprite.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Engine;

class PictureLibrary {
 public:
  /// Adds or replaces a name.
  void define(std::string name, PictureSource source);
  bool has(std::string_view name) const { return sources_.find(name) != sources_.end(); }

  /// The picture drawn at w×h pixels, shown at pixelsPerUnit. Unknown names and failed drawings
  /// give the stand-in (one log line per name).
  SpritePtr get(Engine& engine, std::string_view name, int widthPx, int heightPx, float pixelsPerUnit = 100,
                float unit = 1);
  /// For the world: worldSize units at the screen's scale (the main camera's, or a 7-unit
  /// half-height before there is one); the sprite's worldSize() is worldSize.
  SpritePtr world(Engine& engine, std::string_view name, Vec2 worldSize);
  /// For a screen-space canvas: canvasSize canvas units on the current screen; UIImage's
  /// setNativeSize() gives canvasSize back.
  SpritePtr ui(Engine& engine, std::string_view name, Vec2 canvasSize);

  /// Pictures drawn so far by every library of the program (a size already drawn is not).
  static size_t drawnCount();
  /// Screen pixels per world unit that world() draws at.
  static float worldPixelsPerUnit(Engine& engine);

 private:
  Image draw(Engine& engine, const std::string& name, int w, int h, float unit);
  std::map<std::string, PictureSource, std::less<>> sources_;
  std::set<std::string, std::less<>> reported_;
};

/// The plain picture shown in place of a missing one: a soft grey rounded box.
Image pictureStandIn(int widthPx, int heightPx);

}  // namespace engine
