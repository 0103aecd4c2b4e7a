#include "engine/sdl/save_png.h"

#include "engine/platform/log.h"

#include <SDL_image.h>

namespace engine::sdl {

bool savePng(SDL_Renderer* renderer, int w, int h, const std::string& path) {
  if (!renderer || w <= 0 || h <= 0) {
    log::error("render", "cannot save '{}': no picture to read", path);
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    log::error("render", "cannot save '{}': {}", path, SDL_GetError());
    return false;
  }
  // The whole target, bars included: a read without a rectangle reads only the viewport.
  SDL_RenderSetViewport(renderer, nullptr);
  bool ok =
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0 &&
      IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) log::error("render", "cannot save '{}': {}", path, SDL_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

bool savePng(const Image& image, const std::string& path) {
  if (image.empty()) {
    log::error("render", "cannot save '{}': the picture is empty", path);
    return false;
  }
  // SDL only reads the pixels here, so wrapping the picture's own bytes is safe.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.data()), image.width(), image.height(),
                                         32, image.pitch(), SDL_PIXELFORMAT_RGBA32);
  bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) log::error("render", "cannot save '{}': {}", path, SDL_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine::sdl
