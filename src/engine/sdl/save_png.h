#pragma once

#include <SDL.h>

#include <string>

namespace engine::sdl {

/// Reads the renderer's w × h target and writes it as a PNG. False (one log line) on failure.
bool savePng(SDL_Renderer* renderer, int w, int h, const std::string& path);

}  // namespace engine::sdl
