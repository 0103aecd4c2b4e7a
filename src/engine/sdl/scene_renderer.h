#pragma once
// Draws the engine's draw list with an SDL_Renderer: sprites as cached textures (by Sprite id),
// lines as quads, text with SDL_ttf (DejaVu Sans from `fontDir`, normally
// <assetDir>/fonts). A missing font is logged once and text is skipped.

#include "engine/render/draw_command.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

namespace engine {
class Engine;
}

namespace engine::sdl {

class SceneRenderer {
 public:
  /// Does not own the renderer. Sets linear filtering for textures made from now on.
  SceneRenderer(SDL_Renderer* renderer, std::string fontDir);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  /// Clears with the main camera's colour and executes buildDrawList(engine) on a
  /// widthPx × heightPx target. Sets engine.screenSize() to that size first.
  void draw(Engine& engine, int widthPx, int heightPx);
  /// Executes a ready list (tests, tools).
  void execute(const std::vector<DrawCommand>& list, int heightPx);

  size_t cachedTextures() const { return textures_.size(); }
  size_t cachedTexts() const { return texts_.size(); }
  static constexpr size_t kMaxTextTextures = 256;

 private:
  struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<const Sprite> sprite;
  };
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::list<std::string>::iterator lru;
  };

  void drawSprite(const DrawCommand& c, int heightPx);
  void drawLine(const DrawCommand& c, int heightPx);
  void drawText(const DrawCommand& c, int heightPx);
  void drawTextLayer(const DrawCommand& c, int heightPx, Vec2 offset, Color color, bool outline);
  SDL_Texture* spriteTexture(const Sprite& s, const SpritePtr& ptr);
  TTF_Font* font(int px, bool bold, int outline);
  const TextTexture* textTexture(const std::string& text, int px, bool bold, int outline);
  void trimSprites();
  void trimTexts();

  SDL_Renderer* renderer_;
  std::string fontDir_;
  bool ttfStarted_ = false;
  bool fontMissingReported_ = false;
  std::unordered_map<uint64_t, SpriteTexture> textures_;
  std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
  std::unordered_map<std::string, TextTexture> texts_;
  std::list<std::string> textLru_;  // most recent first
  unsigned frames_ = 0;
};

}  // namespace engine::sdl
