#pragma once
// Every picture the game draws, by name: SVG files under assets/art/, SVG written for the size
// (panels, buttons) and pictures drawn by code (balls, particles, icons). Screens ask the
// engine's PictureLibrary for a name at the size they show it (ui/pictures.h); the contact
// sheet (`hexpop --art-sheet FILE`) shows them all.

#include "engine/art/picture_source.h"

#include <string>
#include <vector>

namespace art {

struct NamedPicture {
  std::string name;
  engine::PictureSource source;
  /// Width over height as the game shows it (the contact sheet draws it so).
  float aspect = 1;
};

const std::vector<NamedPicture>& pictureCatalogue();

}  // namespace art
