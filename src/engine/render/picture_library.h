#pragma once
// Named pictures drawn at the pixel size they are shown at, the first time a frame shows them
// (Sprite::makeLazy), then kept: an SVG file
// below the asset folder, SVG text written for the exact size, or a picture drawn by code. Each
// (name, size) is drawn once per program and shared by every engine (pictures are immutable,
// and names are program-wide). A missing or broken picture gives one log line and a plain
// stand-in. A service: engine.service<PictureLibrary>().

#include "engine/art/image.h"
#include "engine/art/picture_source.h"
#include "engine/math.h"
#include "engine/render/sprite.h"

#include <map>
#include <memory>
#include <optional>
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

  /// The picture at w×h pixels, shown at pixelsPerUnit, drawn when a frame first shows it.
  /// Unknown names and failed drawings give the stand-in (one log line per name).
  SpritePtr get(Engine& engine, std::string_view name, int widthPx, int heightPx, float pixelsPerUnit = 100,
                float unit = 1);
  /// For the world: worldSize units at the screen's scale (the main camera's, or a 7-unit
  /// half-height before there is one); the sprite's worldSize() is worldSize. A `detail` below 1
  /// draws fewer pixels, stretched when shown: for big soft pictures (a background scene) whose
  /// drawing at full size would cost more than it shows.
  SpritePtr world(Engine& engine, std::string_view name, Vec2 worldSize, float detail = 1);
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
  /// Names already said to be broken; shared with the pictures still to be drawn.
  std::shared_ptr<std::set<std::string, std::less<>>> reported_ =
      std::make_shared<std::set<std::string, std::less<>>>();
};

/// The plain picture shown in place of a missing one: a soft grey rounded box.
Image pictureStandIn(int widthPx, int heightPx);

/// Draws `source` at w×h (`fileText`: its SVG file's text, if it has one and it was read); a
/// failure gives one log line per name (kept in `reported`) and the stand-in.
Image drawPicture(const PictureSource& source, const std::optional<std::string>& fileText,
                  const std::string& name, int w, int h, float unit,
                  std::set<std::string, std::less<>>& reported, bool unknown = false);

}  // namespace engine
