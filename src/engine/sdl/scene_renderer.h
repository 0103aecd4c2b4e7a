#pragma once
// Draws the engine's draw list with an SDL_Renderer: sprites as cached textures (by Sprite id),
// lines as quads, text with SDL_ttf (DejaVu Sans from `fontDir`, normally
// <assetDir>/fonts). A missing font is logged once and text is skipped.

#include "engine/render/draw_command.h"
#include "engine/render/pixel_rect.h"
#include "engine/render/redraw_planner.h"
#include "engine/render/text_layout.h"
#include "engine/render/viewport.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::sdl {

class SceneRenderer {
 public:
  /// Does not own the renderer. Sets linear filtering for textures made from now on.
  /// `targetFormat` is the pixel format of the surface a software renderer draws into; left
  /// unknown, it is the window's. The cached picture uses it, so it blends exactly as the target.
  SceneRenderer(SDL_Renderer* renderer, std::string fontDir, Uint32 targetFormat = SDL_PIXELFORMAT_UNKNOWN);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  /// Clears the whole target (a window of engine.viewport()'s size) with the main camera's colour,
  /// which leaves bars of it beside a letterboxed play area, and executes buildDrawList(engine)
  /// inside the play area. Leaves the renderer's viewport on the play area.
  void draw(Engine& engine);
  /// Like draw, but only when the picture differs from the one this renderer drew last (or
  /// `force`); the unchanged bottom of the list comes from a cached picture (RedrawPlanner).
  /// Returns whether it drew. The pixels equal those of draw().
  bool drawChanged(Engine& engine, bool force = false);
  /// Draws the last drawChanged list again, whole (to read back a picture that was not redrawn).
  void redrawLast();
  /// Forgets the cached picture (the renderer lost its target textures); the next call draws.
  void invalidateCache() {
    planner_.invalidate();
    patchable_ = false;
  }
  /// Where the last drawChanged that drew changed the window, in window pixels (y down): the
  /// rectangles to send to the screen. The whole window when it drew everything.
  std::vector<SDL_Rect> changedWindowRects() const;
  /// At most this many rectangles a frame; more are merged.
  static constexpr size_t kMaxChangedRects = 16;
  /// The plan of the last drawChanged call.
  const RedrawPlan& lastPlan() const { return plan_; }
  /// Executes a ready list (tests, tools), or the commands [first, last) of it.
  void execute(const std::vector<DrawCommand>& list, int heightPx);
  void execute(const std::vector<DrawCommand>& list, size_t first, size_t last, int heightPx);

  /// Text sizes as this renderer draws them (its fonts), for laying texts out.
  TextMetrics& textMetrics() { return metrics_; }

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
  void drawTextLine(const DrawCommand& c, int heightPx);
  /// The layout of a text command, kept while the same text is drawn in the same box.
  const TextLayout& layoutOf(const DrawCommand& c);
  void drawTextLayer(const DrawCommand& c, int heightPx, Vec2 offset, Color color, bool outline);
  SDL_Texture* spriteTexture(const Sprite& s, const SpritePtr& ptr);
  TTF_Font* font(int px, bool bold, int outline);
  const TextTexture* textTexture(const std::string& text, int px, bool bold, int outline);
  void trimSprites();
  void trimTexts();
  /// Fills the whole target, bars included (a clear ignores the viewport).
  void clear(Color background);
  /// Draws from now on inside the play area of `viewport_`.
  void applyViewport();
  /// The cached picture's texture at this size, made on first use; nullptr if the renderer
  /// cannot draw into textures.
  SDL_Texture* cacheTexture(int widthPx, int heightPx);
  /// SDL's software renderer draws the command's pixels inside a clip rectangle exactly as
  /// without one.
  bool clipsExactly(const DrawCommand& c) const;
  /// Draws the picture anew inside changed_ alone, from the cache (or the background) up.
  void drawInside(const std::vector<DrawCommand>& list, SDL_Texture* cache, Color background, int heightPx);

  class FontMetrics final : public TextMetrics {
   public:
    explicit FontMetrics(SceneRenderer& owner) : owner_(owner) {}
    float lineWidth(std::string_view line, int px, bool bold) override;
    float lineSkip(int px, bool bold) override;

   private:
    SceneRenderer& owner_;
  };

  SDL_Renderer* renderer_;
  std::string fontDir_;
  Uint32 targetFormat_;
  bool snapsToPixels_ = false;  // SDL's software renderer: sprites on whole pixels
  // The target holds the last drawn frame (a software target keeps its pixels).
  bool patchable_ = false;
  // Where the last drawChanged drew (play-area pixels, y up), or all of the window.
  std::vector<PixelRect> changed_;
  bool wholeDrawn_ = true;
  bool ttfStarted_ = false;
  bool fontMissingReported_ = false;
  std::unordered_map<uint64_t, SpriteTexture> textures_;
  std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
  std::unordered_map<std::string, TextTexture> texts_;
  std::list<std::string> textLru_;  // most recent first
  FontMetrics metrics_{*this};
  std::unordered_map<std::string, TextLayout> layouts_;
  unsigned frames_ = 0;
  RedrawPlanner planner_;
  RedrawPlan plan_;
  SDL_Texture* cache_ = nullptr;
  int cacheW_ = 0, cacheH_ = 0;
  Viewport viewport_;                                 // where the last frame was drawn
  Viewport drawnViewport_{{0, 0}, {{0, 0}, {0, 0}}};  // that of the last drawChanged
  Color lastBackground_;
};

}  // namespace engine::sdl
