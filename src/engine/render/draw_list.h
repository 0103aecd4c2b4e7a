#pragma once
// Everything visible this frame, in drawing order: world items by (sorting layer, sorting
// order, z far to near, creation order), then world-space canvases, then screen-space canvases
// by sort order (then creation), each canvas in hierarchy order (parent before children).
// Without an active camera no world item is drawn (the UI still is). Fully transparent items
// are left out.

#include "engine/render/draw_command.h"

#include <vector>

namespace engine {

class Engine;

std::vector<DrawCommand> buildDrawList(Engine& engine);
/// The main camera's background colour (black without a camera).
Color backgroundColor(Engine& engine);

}  // namespace engine
