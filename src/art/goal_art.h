#pragma once

#include "engine/art/image.h"

namespace art {

/// A small scene of balls that shows what a kind of level asks for: 0 stars to free at the top
/// (Vertical), 1 an animal among balls (Animals), 2 a golden ball ringed by balls (Rounded).
/// Drawn for a w×h picture (designed at 320×200, scaled to fit); with `symbols` the colour balls
/// carry their shapes.
engine::Image goalPicture(int mode, int w, int h, bool symbols = false);

}  // namespace art
