#pragma once
// A tiny scene (a camera on a 90×160 screen, 40 px per world unit) and an offscreen software
// renderer to read its pixels back.

#include "engine/art/sprite_toolkit.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/ui/canvas.h"

#include <SDL.h>

#include <string>

namespace render_test {

constexpr int kW = 90, kH = 160;

struct Scene {
  engine::Engine engine;
  engine::Camera* camera;
  engine::GameObject* canvas;

  Scene() {
    engine.setScreenSize({kW, kH});
    auto& cam = engine.createObject("Main Camera");
    cam.setTag("MainCamera");
    camera = &cam.addComponent<engine::Camera>();
    camera->orthographicSize = 2;  // 160 px / 4 units
    camera->background = engine::Color::fromHex(0x0000ff);
    canvas = &engine.createObject("Canvas");
    canvas->addComponent<engine::Canvas>();
  }

  engine::SpriteRenderer& sprite(const std::string& name, engine::Image img, engine::Vec2 pos = {}) {
    auto& o = engine.createObject(name);
    o.transform().setPosition(pos);
    return o.addComponent<engine::SpriteRenderer>(engine::Sprite::make(std::move(img), 40, name));
  }

  void frame() { engine.frame(1.0f / 60); }
};

/// A software renderer drawing into an RGBA surface; pixels read with y up from the bottom.
struct Offscreen {
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  engine::sdl::SceneRenderer scene;

  Offscreen()
      : surface(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer(SDL_CreateSoftwareRenderer(surface)),
        scene(renderer, std::string(HEXPOP_ASSET_DIR) + "/fonts", surface->format->format) {}
  ~Offscreen() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  void draw(engine::Engine& e) {
    scene.draw(e);
    SDL_RenderPresent(renderer);
  }
  SDL_Color at(int x, int yUp) const {
    auto* row = static_cast<const Uint8*>(surface->pixels) + (kH - 1 - yUp) * surface->pitch;
    const Uint8* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
};

}  // namespace render_test
