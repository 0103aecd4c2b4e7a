#pragma once
// SDL2_image's SVG reader (nanosvg) as the engine's rasteriser.

#include "engine/art/svg.h"

namespace engine::sdl {

/// IMG_LoadSizedSVG_RW at width×height, converted to RGBA; empty on broken text.
Image rasterizeSvgWithSdl(std::string_view svg, int width, int height);
/// Makes rasterizeSvgWithSdl the engine's rasteriser.
void installSvgRasterizer();

}  // namespace engine::sdl
