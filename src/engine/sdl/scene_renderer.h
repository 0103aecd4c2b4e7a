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

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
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
    cacheHolds_ = 0;
  }
  /// The renderer lost every texture (a device reset): all are made again from the pictures as
  /// they are next drawn, and the next call draws.
  void texturesLost();
  /// Where the last drawChanged that drew changed the window, in window pixels (y down): the
  /// rectangles to send to the screen. The whole window when it drew everything.
  std::vector<SDL_Rect> changedWindowRects() const;
  /// What the last drawChanged that drew did, in play-area pixels: `moved` were taken from the last
  /// picture moved by whole pixels (the world scrolled), `drawn` were drawn anew from the commands
  /// (inside the changed rectangles, or all of them); after a move the interface is drawn whole
  /// over the picture, covering `overlaid` (the bounds of its commands on screen).
  struct FramePixels {
    long moved = 0, drawn = 0, overlaid = 0;
  };
  const FramePixels& lastPixels() const { return pixels_; }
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
  /// How long the texture of a picture or text kept while nothing on screen uses it (5 s; tests
  /// shorten it); it is looked at every half of that.
  void keepUnseenTextures(Uint64 milliseconds) { keepUnseenMs_ = milliseconds; }
  /// Textures let go that are worth handing their memory back to the system at once.
  static constexpr long kFreedWorthReturning = 256 * 1024;
  size_t cachedTexts() const { return texts_.size(); }
  static constexpr size_t kMaxTextTextures = 256;

 private:
  struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<const Sprite> sprite;
    Uint64 lastUsed = 0;  // SDL_GetTicks64() then
  };
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::list<std::string>::iterator lru;
    Uint64 lastUsed = 0;
  };

  struct ScaledKey {
    uint64_t sprite;
    int x, y, w, h;  // the part of the picture
    int width, height;
    bool operator==(const ScaledKey&) const = default;
  };
  struct ScaledKeyHash {
    size_t operator()(const ScaledKey& k) const;
  };
  struct ScaledTexture {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<const Sprite> sprite;
    unsigned usedInFrame = 0;
    long bytes = 0;
  };

  void drawSprite(const DrawCommand& c, int heightPx);
  void drawLine(const DrawCommand& c, int heightPx);
  void drawText(const DrawCommand& c, int heightPx);
  /// `anchor`: where the line's anchor lands on the target, y down.
  void drawTextLine(const DrawCommand& c, Vec2 anchor);
  /// The layout of a text command, kept while the same text is drawn in the same box.
  const TextLayout& layoutOf(const DrawCommand& c);
  void drawTextLayer(const DrawCommand& c, Vec2 anchor, Vec2 offset, Color color, bool outline);
  /// The sprite's texture, made on first use; then its pixels go unless `releasePixels` is false.
  SDL_Texture* spriteTexture(const Sprite& s, const SpritePtr& ptr, bool releasePixels = true);
  /// The part of the sprite's picture a command draws.
  static SDL_Rect sourceRect(const DrawCommand& c);
  /// The sprite's picture scaled once to its whole-pixel size on screen, to be copied pixel for
  /// pixel (which SDL's software renderer cuts off exactly, and draws faster than it scales);
  /// made on first use when `make`. Null for what is not scaled, or too large to keep.
  SDL_Texture* scaledTexture(const DrawCommand& c, bool make);
  void trimScaled(bool all);
  /// An open font of one weight, plain or outlined, and what it is set to.
  struct Font {
    TTF_Font* font = nullptr;
    int px = 0, outline = 0;
    uint64_t used = 0;  // fontUses_ when last asked for
  };
  /// Open fonts of one kind (weight, plain or outlined) at most: the one least used lately is set
  /// to a new size.
  static constexpr size_t kFontsOfAKind = 3;
  /// A font of the weight at px with that outline; null when the weight's file cannot be read.
  TTF_Font* font(int px, bool bold, int outline);
  const TextTexture* textTexture(const std::string& text, int px, bool bold, int outline);
  static std::string textKey(const std::string& text, int px, bool bold, int outline);
  /// Lets go of the textures of pictures and texts that `shown` (the list on screen) does not
  /// use and that no frame drew for a while.
  void trimTextures(const std::vector<DrawCommand>& shown);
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
  bool clipsExactly(const DrawCommand& c);
  /// Grows `rects` until each holds whole every command of list[first, last) it cuts that cannot
  /// be cut off exactly.
  void growForExactClips(std::vector<PixelRect>& rects, const std::vector<DrawCommand>& list, size_t first,
                         size_t last, int heightPx);
  /// Draws list[first, last) anew inside `rects` alone (on whole pixels of the target, y up), over
  /// the cache's pixels there, or over the background without one.
  void drawInside(const std::vector<DrawCommand>& list, size_t first, size_t last,
                  const std::vector<PixelRect>& rects, SDL_Texture* cache, Color background, int heightPx);
  /// Copies the play area's rectangle `area` (y down) from the cache, which wraps around.
  void copyFromCache(SDL_Texture* cache, const SDL_Rect& area);
  /// Draws list[0, last) anew inside `rects` of the play area into the cache (the target), which
  /// wraps around, over the background.
  void drawIntoCache(const std::vector<DrawCommand>& list, size_t last, const std::vector<PixelRect>& rects,
                     Color background, int heightPx);
  /// When the world of `list` moved by whole pixels from the last frame drawn (the map dragged):
  /// moves the cached picture of the world by as much, draws the world anew only where it came
  /// into view or changed, and the interface whole over it. False when it is not such a frame.
  bool drawMoved(std::vector<DrawCommand>& list, Color background, int widthPx, int heightPx);

  class FontMetrics final : public TextMetrics {
   public:
    explicit FontMetrics(SceneRenderer& owner) : owner_(owner) {}
    float lineWidth(std::string_view line, int px, bool bold) override;
    float lineSkip(int px, bool bold) override;

   private:
    SceneRenderer& owner_;
    std::map<std::pair<int, bool>, float> skips_;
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
  std::array<bool, 2> fontMissing_{};  // regular, bold: its file could not be opened
  std::unordered_map<uint64_t, SpriteTexture> textures_;
  std::array<std::vector<Font>, 4> fonts_;  // regular, bold; plain, then outlined
  uint64_t fontUses_ = 0;
  std::unordered_map<std::string, TextTexture> texts_;
  std::list<std::string> textLru_;  // most recent first
  FontMetrics metrics_{*this};
  std::unordered_map<std::string, TextLayout> layouts_;
  unsigned frames_ = 0;
  Uint64 keepUnseenMs_ = 5000;
  Uint64 lastTrim_ = 0;
  RedrawPlanner planner_;
  RedrawPlan plan_;
  SDL_Texture* cache_ = nullptr;
  int cacheW_ = 0, cacheH_ = 0;
  size_t cacheHolds_ = 0;  // commands of planner_.list() the cache's picture holds
  // Where the play area's top left lies in the cache, which wraps around (y down).
  int cacheX_ = 0, cacheY_ = 0;
  Color drawnBackground_;  // of the last drawn frame
  FramePixels pixels_;
  // Where drawing is cut off now (target pixels, y down), if anywhere.
  std::optional<SDL_Rect> clip_;
  bool prescaleAll_ = false;  // scaled sprites from their pictures scaled once, cut off or not
  std::unordered_map<ScaledKey, ScaledTexture, ScaledKeyHash> scaled_;
  long scaledBytes_ = 0;
  Viewport viewport_;                                 // where the last frame was drawn
  Viewport drawnViewport_{{0, 0}, {{0, 0}, {0, 0}}};  // that of the last drawChanged
  Color lastBackground_;
};

}  // namespace engine::sdl
