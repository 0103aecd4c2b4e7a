#pragma once

#include "engine/art/image.h"

namespace art {

/// The application icon: a cluster of the game's balls on a rounded tile, size × size pixels.
/// Drawn at each size (not scaled), so the small icons stay sharp.
engine::Image appIcon(int sizePx);

}  // namespace art
