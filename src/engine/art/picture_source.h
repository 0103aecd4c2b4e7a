#pragma once
// Where a named picture comes from; drawn by PictureLibrary at the size it is shown at.

#include "engine/art/image.h"

#include <functional>
#include <string>

namespace engine {

struct PictureSource {
  using SvgWriter = std::function<std::string(int w, int h, float unit)>;
  using Painter = std::function<Image(int w, int h)>;

  /// SVG text for a picture of exactly w×h pixels (panels and buttons of any proportion);
  /// `unit` is the pixels of one canvas unit (UI) or one world unit (world), for radii and rims.
  SvgWriter svgText;
  /// Or an SVG file below the asset folder ("art/launcher.svg").
  std::string svgFile;
  /// Drawn by code (balls, particles).
  Painter paint;

  static PictureSource file(std::string path);
  static PictureSource svg(SvgWriter text);
  static PictureSource painted(Painter painter);
};

}  // namespace engine
