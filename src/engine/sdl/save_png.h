#pragma once

#include "engine/art/image.h"

#include <SDL.h>

#include <string>

namespace engine::sdl {

/// Reads the renderer's w × h target and writes it as a PNG. False (one log line) on failure.
bool savePng(SDL_Renderer* renderer, int w, int h, const std::string& path);
/// Writes a picture drawn in memory as a PNG. False (one log line) on failure.
bool savePng(const Image& image, const std::string& path);

}  // namespace engine::sdl
