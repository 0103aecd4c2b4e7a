#include "engine/sdl/svg_rasterizer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace engine::sdl {

Image rasterizeSvgWithSdl(std::string_view svg, int width, int height) {
  if (svg.empty() || width <= 0 || height <= 0) return {};
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return {};
  SDL_Surface* drawn = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  if (!drawn) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return {};
  // The reader keeps the drawing's proportions, so its surface may be smaller than asked:
  // centre it in a picture of exactly the size asked for.
  Image out(width, height);
  int w = std::min(rgba->w, width), h = std::min(rgba->h, height);
  int dx = (width - w) / 2, dy = (height - h) / 2;
  if (SDL_LockSurface(rgba) == 0) {
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    uint8_t* bytes = out.data();
    for (int y = 0; y < h; ++y)
      std::memcpy(bytes + (static_cast<size_t>(y + dy) * width + dx) * 4,
                  pixels + static_cast<size_t>(y) * rgba->pitch, static_cast<size_t>(w) * 4);
    SDL_UnlockSurface(rgba);
  }
  SDL_FreeSurface(rgba);
  return out;
}

void installSvgRasterizer() {
  setSvgRasterizer(rasterizeSvgWithSdl);
}

}  // namespace engine::sdl
