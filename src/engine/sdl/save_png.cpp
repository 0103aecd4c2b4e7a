#include "engine/sdl/save_png.h"

#include "engine/platform/log.h"
#include "engine/platform/safe_file_writer.h"

#include <SDL_image.h>

#include <cstring>

namespace engine::sdl {

namespace {

/// An SDL stream that grows a string, so the PNG is whole in memory before any of it reaches the disk.
struct MemoryOut {
  std::string bytes;
  size_t at = 0;

  static MemoryOut& of(SDL_RWops* rw) { return *static_cast<MemoryOut*>(rw->hidden.unknown.data1); }
  static Sint64 size(SDL_RWops* rw) { return static_cast<Sint64>(of(rw).bytes.size()); }
  static Sint64 seek(SDL_RWops* rw, Sint64 offset, int whence) {
    MemoryOut& m = of(rw);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? static_cast<Sint64>(m.at)
                                          : static_cast<Sint64>(m.bytes.size());
    if (base + offset < 0) return SDL_SetError("seek before the start");
    m.at = static_cast<size_t>(base + offset);
    return static_cast<Sint64>(m.at);
  }
  static size_t read(SDL_RWops*, void*, size_t, size_t) { return 0; }
  static size_t write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    MemoryOut& m = of(rw);
    const size_t n = size * count;
    if (m.bytes.size() < m.at + n) m.bytes.resize(m.at + n);
    std::memcpy(m.bytes.data() + m.at, data, n);
    m.at += n;
    return count;
  }
  static int close(SDL_RWops*) { return 0; }
};

/// Encodes the surface and replaces `path` with it through the safe writer. One log line on failure.
bool writeSurface(SDL_Surface* surface, const std::string& path) {
  MemoryOut out;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    log::error("render", "cannot save '{}': {}", path, SDL_GetError());
    return false;
  }
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  rw->size = MemoryOut::size;
  rw->seek = MemoryOut::seek;
  rw->read = MemoryOut::read;
  rw->write = MemoryOut::write;
  rw->close = MemoryOut::close;
  const bool encoded = IMG_SavePNG_RW(surface, rw, 0) == 0;
  SDL_FreeRW(rw);
  if (!encoded) {
    log::error("render", "cannot save '{}': {}", path, SDL_GetError());
    return false;
  }
  std::string problem;
  if (!writeFileSafely(path, out.bytes, problem)) {
    log::error("render", "cannot save '{}': {}; nothing was written", path, problem);
    return false;
  }
  return true;
}

}  // namespace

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
  bool ok = false;
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0)
    ok = writeSurface(surface, path);
  else
    log::error("render", "cannot save '{}': {}", path, SDL_GetError());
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
  if (!surface) {
    log::error("render", "cannot save '{}': {}", path, SDL_GetError());
    return false;
  }
  const bool ok = writeSurface(surface, path);
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine::sdl
