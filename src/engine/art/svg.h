#pragma once
// SVG text to pixels. The engine knows no image library, so the backend installs the
// rasteriser once at start (SDL2_image's); without one every SVG comes back empty.

#include "engine/art/image.h"

#include <string_view>

namespace engine {

/// Draws SVG text into a width×height picture, the drawing scaled to fit and centred; an empty
/// Image when the text cannot be read.
using SvgRasterizer = Image (*)(std::string_view svg, int width, int height);

void setSvgRasterizer(SvgRasterizer rasterizer);
bool hasSvgRasterizer();
/// Empty when no rasteriser is installed, the size is not positive or the text is broken.
Image rasterizeSvg(std::string_view svg, int width, int height);

}  // namespace engine
