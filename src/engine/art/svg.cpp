/*
 * Passes SVG text to the one installed function, held in a global, and returns an empty Image if
 * there is none.
 */
#include "engine/art/svg.h"

namespace engine {

namespace {
SvgRasterizer g_rasterizer = nullptr;
}

void setSvgRasterizer(SvgRasterizer rasterizer) {
  g_rasterizer = rasterizer;
}

bool hasSvgRasterizer() {
  return g_rasterizer != nullptr;
}

Image rasterizeSvg(std::string_view svg, int width, int height) {
  if (!g_rasterizer || width <= 0 || height <= 0 || svg.empty()) return {};
  return g_rasterizer(svg, width, height);
}

}  // namespace engine
