/*
 * Each factory fills one member of a PictureSource with the argument it is given and leaves the
 * other two empty.
 */
#include "engine/art/picture_source.h"

namespace engine {

PictureSource PictureSource::file(std::string path) {
  PictureSource s;
  s.svgFile = std::move(path);
  return s;
}

PictureSource PictureSource::svg(SvgWriter text) {
  PictureSource s;
  s.svgText = std::move(text);
  return s;
}

PictureSource PictureSource::painted(Painter painter) {
  PictureSource s;
  s.paint = std::move(painter);
  return s;
}

}  // namespace engine
