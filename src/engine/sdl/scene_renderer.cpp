#include "engine/sdl/scene_renderer.h"

#include "engine/engine.h"
#include "engine/platform/heap.h"
#include "engine/platform/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/pixel_rect.h"
#include "engine/render/pixel_shift.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_set>

namespace engine::sdl {

namespace {

// Clamps, then rounds to the nearest step, so 0.5 becomes 128 and values outside 0 to 1 cannot
// wrap around.
Uint8 byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color sdlColor(Color c) {
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The modulation stays on the texture, which several commands may share, so it has to be set again
// before each copy.
void tint(SDL_Texture* t, Color c) {
  SDL_SetTextureColorMod(t, byte(c.r), byte(c.g), byte(c.b));
  SDL_SetTextureAlphaMod(t, byte(c.a));
}

/// The format of what the renderer draws into: the window's picture, as SDL keeps it.
Uint32 windowFormat(SDL_Renderer* renderer) {
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  SDL_RendererInfo info;
  if (!window || SDL_GetRendererInfo(renderer, &info) != 0) return SDL_PIXELFORMAT_ARGB8888;
  // A software renderer draws into the window's surface (asking for it here makes none anew).
  if (std::strcmp(info.name, "software") == 0)
    if (SDL_Surface* surface = SDL_GetWindowSurface(window)) return surface->format->format;
  // Other renderers go by the window's pixel format, with ARGB8888 when SDL cannot name it.
  Uint32 format = SDL_GetWindowPixelFormat(window);
  if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_ARGB8888;
  return format;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::string fontDir, Uint32 targetFormat)
    : renderer_(renderer), fontDir_(std::move(fontDir)), targetFormat_(targetFormat) {
  SDL_RendererInfo info;
  // True for SDL's software renderer. It turns on pixel snapping in the planner and lets
  // drawChanged() patch the previous picture.
  snapsToPixels_ = SDL_GetRendererInfo(renderer, &info) == 0 && std::strcmp(info.name, "software") == 0;
  // Applies to textures created from here on. Text textures set no scale mode of their own and get
  // linear filtering from it.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // Remembers whether this object started SDL_ttf, so that the destructor does not shut it down
  // for another user.
  if (TTF_WasInit() == 0) {
    if (TTF_Init() == 0)
      ttfStarted_ = true;
    else
      log::error("render", "text is off: {}", TTF_GetError());
  }
}

SceneRenderer::~SceneRenderer() {
  if (cache_) SDL_DestroyTexture(cache_);
  trimScaled(true);
  for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
  for (auto& kind : fonts_)
    for (Font& f : kind) TTF_CloseFont(f.font);
  if (ttfStarted_) TTF_Quit();
}

void SceneRenderer::clear(Color background) {
  SDL_Color bg = sdlColor(background);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  // SDL clears the whole target whatever the viewport is, so this paints the bars beside the play
  // area too.
  SDL_RenderClear(renderer_);
}

void SceneRenderer::applyViewport() {
  const Rect& a = viewport_.area;
  // SDL's target is y down from the top left.
  SDL_Rect r{static_cast<int>(a.min.x), static_cast<int>(viewport_.window.y - a.max.y),
             static_cast<int>(a.width()), static_cast<int>(a.height())};
  SDL_RenderSetViewport(renderer_, &r);
}

void SceneRenderer::draw(Engine& engine) {
  viewport_ = engine.viewport();
  std::vector<DrawCommand> list = buildDrawList(engine);
  clear(backgroundColor(engine));
  applyViewport();
  execute(list, static_cast<int>(viewport_.area.height()));
  patchable_ = false;  // the planner does not know this picture
  ++frames_;
  trimTextures(list);
}

SDL_Texture* SceneRenderer::cacheTexture(int widthPx, int heightPx) {
  if (cache_ && cacheW_ == widthPx && cacheH_ == heightPx) return cache_;
  if (cache_) SDL_DestroyTexture(cache_);
  // The target's own format: software blending differs from one format to another.
  Uint32 format = targetFormat_ != SDL_PIXELFORMAT_UNKNOWN ? targetFormat_ : windowFormat(renderer_);
  cache_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, widthPx, heightPx);
  cacheW_ = widthPx;
  cacheH_ = heightPx;
  cacheX_ = cacheY_ = 0;
  if (!cache_) {
    log::debug("render", "no cached picture ({}); every changed frame is drawn whole", SDL_GetError());
    planner_.setCaching(false);
    return nullptr;
  }
  SDL_SetTextureBlendMode(cache_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(cache_, SDL_ScaleModeNearest);
  return cache_;
}

bool SceneRenderer::drawChanged(Engine& engine, bool force) {
  viewport_ = engine.viewport();
  if (viewport_.window != drawnViewport_.window || viewport_.area != drawnViewport_.area) {
    invalidateCache();
    drawnViewport_ = viewport_;
  }
  const int widthPx = static_cast<int>(viewport_.area.width());
  const int heightPx = static_cast<int>(viewport_.area.height());
  Color background = backgroundColor(engine);
  lastBackground_ = background;
  planner_.setPixelSnap(snapsToPixels_ ? heightPx : 0);
  std::vector<DrawCommand> given = buildDrawList(engine);
  if (!force && drawMoved(given, background, widthPx, heightPx)) {
    drawnBackground_ = background;
    ++frames_;
    trimTextures(planner_.list());
    return true;
  }
  plan_ = planner_.plan(std::move(given), background, force);
  if (!plan_.draw) return false;
  const std::vector<DrawCommand>& list = planner_.list();
  SDL_Texture* cache = plan_.cached > 0 ? cacheTexture(widthPx, heightPx) : nullptr;
  if (!cache) {
    plan_.cached = 0;
    plan_.rebuild = false;
  }
  if (plan_.rebuild) {
    cacheX_ = cacheY_ = 0;
    SDL_SetRenderTarget(renderer_, cache);
    clear(background);
    execute(list, 0, plan_.cached, heightPx);
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  // A software target keeps the last frame's pixels: only where the picture changed is drawn.
  changed_.clear();
  wholeDrawn_ = true;
  const long area = static_cast<long>(widthPx) * heightPx;
  if (snapsToPixels_ && patchable_ && !plan_.whole) {
    auto same = [this](const DrawCommand& a, const DrawCommand& b) { return planner_.samePixels(a, b); };
    changed_ = changedPixels(planner_.previousList(), list, widthPx, heightPx, same, kMaxChangedRects);
    long changedArea = 0;
    for (const PixelRect& r : changed_) changedArea += r.area();
    // Most of the screen changed: one pass over all of it costs less than many pieces.
    wholeDrawn_ = changedArea * 10 > area * 7;
  }
  pixels_ = {};
  if (wholeDrawn_) {
    changed_.assign(1, PixelRect{0, 0, widthPx, heightPx});
    if (!cache || viewport_.letterboxed()) clear(background);
    applyViewport();
    if (cache) copyFromCache(cache, {0, 0, widthPx, heightPx});
    execute(list, plan_.cached, list.size(), heightPx);
    pixels_.drawn = area;
  } else {
    applyViewport();
    const size_t first = cache ? plan_.cached : 0;
    growForExactClips(changed_, list, first, list.size(), heightPx);
    drawInside(list, first, list.size(), changed_, cache, background, heightPx);
    for (const PixelRect& r : changed_) pixels_.drawn += r.area();
  }
  cacheHolds_ = plan_.cached;
  drawnBackground_ = background;
  patchable_ = snapsToPixels_;
  ++frames_;
  trimTextures(list);
  return true;
}

bool SceneRenderer::drawMoved(std::vector<DrawCommand>& list, Color background, int widthPx, int heightPx) {
  if (!snapsToPixels_ || !patchable_ || !(background == drawnBackground_)) return false;
  // The world comes first in the list, the interface over it.
  auto worldCount = [](const std::vector<DrawCommand>& l) -> std::optional<size_t> {
    size_t n = 0;
    while (n < l.size() && !l[n].ui) ++n;
    for (size_t i = n; i < l.size(); ++i)
      if (!l[i].ui) return std::nullopt;
    return n;
  };
  const std::vector<DrawCommand>& before = planner_.list();
  const std::optional<size_t> worldBefore = worldCount(before), world = worldCount(list);
  if (!worldBefore || !world || *worldBefore == 0 || *world == 0) return false;
  const std::optional<PixelShift> shift = findShift(before, *worldBefore, list, *world, heightPx);
  if (!shift) return false;
  SDL_Texture* cache = cacheTexture(widthPx, heightPx);
  if (!cache) return false;
  const long area = static_cast<long>(widthPx) * heightPx;
  std::optional<std::vector<PixelRect>> rects;
  // The cache holds the last frame's world and nothing more: it can be moved.
  if (cacheHolds_ == *worldBefore)
    rects = movedChanges(before, *worldBefore, list, *world, *shift, widthPx, heightPx, kMaxChangedRects);
  long fresh = 0;
  if (rects) {
    growForExactClips(*rects, list, 0, *world, heightPx);
    for (const PixelRect& r : *rects) fresh += r.area();
    if (fresh * 10 > area * 7) rects.reset();  // moved far or changed much: drawn whole
  }
  pixels_ = {};
  SDL_SetRenderTarget(renderer_, cache);
  if (rects) {
    // The cache wraps around: the world moved, its picture stays, only where it starts moves
    // (y down: moving up by dy, the top row is found dy rows further on).
    cacheX_ = ((cacheX_ - shift->dx) % widthPx + widthPx) % widthPx;
    cacheY_ = ((cacheY_ + shift->dy) % heightPx + heightPx) % heightPx;
    pixels_.moved = static_cast<long>(std::max(0, widthPx - std::abs(shift->dx))) *
                    std::max(0, heightPx - std::abs(shift->dy));
    drawIntoCache(list, *world, *rects, background, heightPx);
    pixels_.drawn = fresh;
  } else {
    cacheX_ = cacheY_ = 0;
    clear(background);
    execute(list, 0, *world, heightPx);
    pixels_.drawn = area;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  applyViewport();
  copyFromCache(cache, {0, 0, widthPx, heightPx});
  // The interface is drawn again every frame the map moves: what held still since the last frame
  // from its pictures scaled once (what grows or shrinks would only make new ones).
  const size_t interface = list.size() - *world;
  for (size_t i = *world; i < list.size(); ++i) {
    const size_t was = *worldBefore + (i - *world);
    prescaleAll_ = before.size() - *worldBefore == interface && samePicture(before[was], list[i]);
    execute(list, i, i + 1, heightPx);
    pixels_.overlaid += pixelsOf(screenBounds(list[i]), widthPx, heightPx).area();
  }
  prescaleAll_ = false;
  changed_.assign(1, PixelRect{0, 0, widthPx, heightPx});
  wholeDrawn_ = false;
  plan_ = planner_.adopt(std::move(list), background, *world);
  plan_.rebuild = !rects;
  cacheHolds_ = plan_.cached;
  return true;
}

bool SceneRenderer::clipsExactly(const DrawCommand& c) {
  if (c.kind != DrawKind::Sprite) return true;  // glyph runs are copied, triangles filled, pixel for pixel
  // SDL's software renderer scales a turned or flipped quad whole before it cuts it off; an
  // unturned one it scales from the cut part of its source, which moves its samples: such a quad
  // is copied from its picture scaled once.
  if (c.rotation != 0 || c.flipX || c.flipY || !c.sprite) return true;
  // A single pixel stretched is one colour wherever it is cut.
  if (c.sprite->pixelWidth() == 1 && c.sprite->pixelHeight() == 1) return true;
  const int srcW = sourceWidth(c), srcH = sourceHeight(c);
  if (snappedLength(c.size.x, srcW) == srcW && snappedLength(c.size.y, srcH) == srcH) return true;
  return scaledTexture(c, true) != nullptr;
}

void SceneRenderer::growForExactClips(std::vector<PixelRect>& rects, const std::vector<DrawCommand>& list,
                                      size_t first, size_t last, int heightPx) {
  const int widthPx = static_cast<int>(viewport_.area.width());
  std::vector<PixelRect> bounds;
  bounds.reserve(last - first);
  for (size_t i = first; i < last; ++i) bounds.push_back(pixelsOf(screenBounds(list[i]), widthPx, heightPx));
  // A command that cannot be cut off exactly is drawn whole: its rectangle grows to hold it
  // (and may then meet others).
  for (bool grown = true; grown;) {
    grown = false;
    for (PixelRect& r : rects)
      for (size_t i = first; i < last; ++i) {
        const PixelRect& b = bounds[i - first];
        if (b.intersects(r) && !r.contains(b) && !clipsExactly(list[i])) {
          r = r.united(b);
          grown = true;
        }
      }
    if (grown) mergeRects(rects, rects.size());
  }
}

void SceneRenderer::drawInside(const std::vector<DrawCommand>& list, size_t first, size_t last,
                               const std::vector<PixelRect>& rects, SDL_Texture* cache, Color background,
                               int heightPx) {
  const int widthPx = static_cast<int>(viewport_.area.width());
  std::vector<PixelRect> bounds;
  bounds.reserve(last - first);
  for (size_t i = first; i < last; ++i) bounds.push_back(pixelsOf(screenBounds(list[i]), widthPx, heightPx));
  SDL_Color bg = sdlColor(background);
  for (const PixelRect& r : rects) {
    SDL_Rect area{r.x0, heightPx - r.y1, r.x1 - r.x0, r.y1 - r.y0};
    SDL_RenderSetClipRect(renderer_, &area);
    clip_ = area;
    if (cache) {
      copyFromCache(cache, area);
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
      SDL_RenderFillRect(renderer_, &area);
    }
    for (size_t i = first; i < last; ++i)
      if (bounds[i - first].intersects(r)) execute(list, i, i + 1, heightPx);
  }
  clip_.reset();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneRenderer::copyFromCache(SDL_Texture* cache, const SDL_Rect& area) {
  // The play area's column x is the cache's column (x + cacheX_) wrapped, its row y the row
  // (y + cacheY_) wrapped: up to four pieces.
  const int xs[] = {area.x, std::clamp(cacheW_ - cacheX_, area.x, area.x + area.w), area.x + area.w};
  const int ys[] = {area.y, std::clamp(cacheH_ - cacheY_, area.y, area.y + area.h), area.y + area.h};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      SDL_Rect to{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      if (to.w <= 0 || to.h <= 0) continue;
      SDL_Rect from{(to.x + cacheX_) % cacheW_, (to.y + cacheY_) % cacheH_, to.w, to.h};
      SDL_RenderCopy(renderer_, cache, &from, &to);
    }
}

void SceneRenderer::drawIntoCache(const std::vector<DrawCommand>& list, size_t last,
                                  const std::vector<PixelRect>& rects, Color background, int heightPx) {
  // The cache wraps around: list[0, last) is drawn moved to where the play area starts in it, and
  // moved on by a whole cache across and up for the parts that wrap, each cut off by its edges.
  for (int acrossX : {0, 1})
    for (int acrossY : {0, 1}) {
      if ((acrossX && cacheX_ == 0) || (acrossY && cacheY_ == 0)) continue;
      const SDL_Rect view{cacheX_ - acrossX * cacheW_, cacheY_ - acrossY * cacheH_, cacheW_, cacheH_};
      std::vector<PixelRect> here;
      for (const PixelRect& r : rects) {
        // The rectangle on the cache (y down), cut to it, and back to the play area (y up).
        const int x0 = std::max(r.x0 + view.x, 0), x1 = std::min(r.x1 + view.x, cacheW_);
        const int top = std::max(heightPx - r.y1 + view.y, 0),
                  bottom = std::min(heightPx - r.y0 + view.y, cacheH_);
        if (x0 < x1 && top < bottom)
          here.push_back({x0 - view.x, heightPx - (bottom - view.y), x1 - view.x, heightPx - (top - view.y)});
      }
      if (here.empty()) continue;
      SDL_RenderSetViewport(renderer_, &view);
      drawInside(list, 0, last, here, nullptr, background, heightPx);
    }
  SDL_RenderSetViewport(renderer_, nullptr);
}

std::vector<SDL_Rect> SceneRenderer::changedWindowRects() const {
  std::vector<SDL_Rect> out;
  const Rect& a = viewport_.area;
  if (wholeDrawn_) {
    // Bars included: a whole drawing may have cleared them.
    out.push_back({0, 0, static_cast<int>(viewport_.window.x), static_cast<int>(viewport_.window.y)});
    return out;
  }
  const int top = static_cast<int>(viewport_.window.y - a.max.y), left = static_cast<int>(a.min.x);
  const int heightPx = static_cast<int>(a.height());
  for (const PixelRect& r : changed_)
    out.push_back({left + r.x0, top + heightPx - r.y1, r.x1 - r.x0, r.y1 - r.y0});
  return out;
}

// Repeats the list, background and viewport of the last drawChanged() call in full, without
// planning or touching the cache.
void SceneRenderer::redrawLast() {
  clear(lastBackground_);
  applyViewport();
  execute(planner_.list(), static_cast<int>(viewport_.area.height()));
}

void SceneRenderer::execute(const std::vector<DrawCommand>& list, int heightPx) {
  execute(list, 0, list.size(), heightPx);
}

void SceneRenderer::execute(const std::vector<DrawCommand>& list, size_t first, size_t last, int heightPx) {
  // Lines are drawn without a texture and take their blending from this setting; sprites and text
  // carry their own.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Draws the half-open range from first to last, cut off at the end of the list. Order matters,
  // as later commands cover earlier ones.
  for (size_t i = first; i < last && i < list.size(); ++i) {
    const DrawCommand& c = list[i];
    if (c.color.a <= 0) continue;
    switch (c.kind) {
      case DrawKind::Sprite:
        drawSprite(c, heightPx);
        break;
      case DrawKind::Line:
        drawLine(c, heightPx);
        break;
      case DrawKind::Text:
        drawText(c, heightPx);
        break;
    }
  }
}

SDL_Texture* SceneRenderer::spriteTexture(const Sprite& s, const SpritePtr& ptr, bool releasePixels) {
  auto it = textures_.find(s.id);
  if (it != textures_.end()) {
    it->second.lastUsed = SDL_GetTicks64();
    return it->second.texture;
  }
  const Image& img = s.pixels();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(img.data()), img.width(), img.height(), 32, img.pitch(), SDL_PIXELFORMAT_RGBA32);
  SDL_Texture* tex = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (surface) SDL_FreeSurface(surface);
  if (!tex) {
    log::error("render", "cannot make a texture for sprite '{}': {}", s.name, SDL_GetError());
  } else {
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    if (releasePixels) s.releasePixels();  // the texture holds a copy; what drew them draws them again
  }
  textures_[s.id] = {tex, ptr, SDL_GetTicks64()};  // a failed upload is not retried every frame
  return tex;
}

SDL_Rect SceneRenderer::sourceRect(const DrawCommand& c) {
  const int imgW = c.sprite->pixelWidth(), imgH = c.sprite->pixelHeight();
  return {static_cast<int>(std::lround(c.uv.min.x * imgW)), static_cast<int>(std::lround(c.uv.min.y * imgH)),
          std::max(1, static_cast<int>(std::lround((c.uv.max.x - c.uv.min.x) * imgW))),
          std::max(1, static_cast<int>(std::lround((c.uv.max.y - c.uv.min.y) * imgH)))};
}

size_t SceneRenderer::ScaledKeyHash::operator()(const ScaledKey& k) const {
  size_t h = std::hash<uint64_t>{}(k.sprite);
  for (int v : {k.x, k.y, k.w, k.h, k.width, k.height}) h = h * 1000003u ^ static_cast<size_t>(v);
  return h;
}

SDL_Texture* SceneRenderer::scaledTexture(const DrawCommand& c, bool make) {
  if (!snapsToPixels_ || c.rotation != 0 || c.flipX || c.flipY || !c.sprite || !c.sprite->hasPixels())
    return nullptr;
  if (c.sprite->pixelWidth() == 1 && c.sprite->pixelHeight() == 1) return nullptr;
  const SDL_Rect src = sourceRect(c);
  const int w = snappedLength(c.size.x, src.w), h = snappedLength(c.size.y, src.h);
  if (w <= 0 || h <= 0 || (w == src.w && h == src.h)) return nullptr;
  const ScaledKey key{c.sprite->id, src.x, src.y, src.w, src.h, w, h};
  auto it = scaled_.find(key);
  if (it != scaled_.end()) {
    it->second.usedInFrame = frames_;
    return it->second.texture;
  }
  if (!make) return nullptr;
  // Kept to a few screens' worth: no picture larger than the play area, at most four of them.
  const long screen = 4L * static_cast<long>(viewport_.area.width() * viewport_.area.height());
  const long bytes = 4L * w * h;
  if (bytes > screen) return nullptr;
  if (scaledBytes_ + bytes > 4 * screen) trimScaled(false);
  if (scaledBytes_ + bytes > 4 * screen) return nullptr;
  // Scaled anew for other sizes, from its pixels: they stay.
  SDL_Texture* tex = spriteTexture(*c.sprite, c.sprite, false);
  Uint32 format = 0;
  if (!tex || SDL_QueryTexture(tex, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
  // As SDL's software renderer scales a picture: its texture's pixels stretched linearly.
  const Image& img = c.sprite->pixels();
  SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(img.data()), img.width(), img.height(), 32, img.pitch(), SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* picture = rgba ? SDL_ConvertSurfaceFormat(rgba, format, 0) : nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
  SDL_Texture* scaled = nullptr;
  if (picture && out && SDL_SoftStretchLinear(picture, &src, out, nullptr) == 0) {
    scaled = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, w, h);
    if (scaled && SDL_UpdateTexture(scaled, nullptr, out->pixels, out->pitch) != 0) {
      SDL_DestroyTexture(scaled);
      scaled = nullptr;
    }
  }
  for (SDL_Surface* sfc : {rgba, picture, out})
    if (sfc) SDL_FreeSurface(sfc);
  if (!scaled) return nullptr;
  SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_BLEND);
  scaled_[key] = {scaled, c.sprite, frames_, bytes};
  scaledBytes_ += bytes;
  return scaled;
}

void SceneRenderer::trimScaled(bool all) {
  for (auto it = scaled_.begin(); it != scaled_.end();) {
    // Those of pictures gone, not drawn for a while, or (when `all`) every one; never one drawn
    // in this frame, which may have been promised to cut off exactly.
    const ScaledTexture& t = it->second;
    const bool drop =
        all || t.sprite.expired() || (t.usedInFrame != frames_ && frames_ - t.usedInFrame > 600);
    if (drop) {
      SDL_DestroyTexture(t.texture);
      scaledBytes_ -= t.bytes;
      it = scaled_.erase(it);
    } else {
      ++it;
    }
  }
}

void SceneRenderer::drawSprite(const DrawCommand& c, int heightPx) {
  if (!c.sprite || !c.sprite->hasPixels()) return;
  SDL_Texture* tex = spriteTexture(*c.sprite, c.sprite);
  if (!tex) return;
  const SDL_Rect src = sourceRect(c);
  SDL_FRect dst{c.center.x - c.size.x * 0.5f, static_cast<float>(heightPx) - c.center.y - c.size.y * 0.5f,
                c.size.x, c.size.y};
  if (snapsToPixels_) {
    // The corner on the pixel that holds it (SDL would cut towards zero): a quad moved by whole
    // pixels draws the same pixels moved, wherever it is.
    dst.x = std::floor(dst.x);
    dst.y = std::floor(dst.y);
    if (c.rotation == 0) {
      // SDL would cut the sides down to whole pixels; rounded, a ball drawn for its size is copied.
      dst.w = static_cast<float>(snappedLength(c.size.x, src.w));
      dst.h = static_cast<float>(snappedLength(c.size.y, src.h));
      const bool cut = prescaleAll_ || (clip_ && !(dst.x >= static_cast<float>(clip_->x) &&
                                                   dst.y >= static_cast<float>(clip_->y) &&
                                                   dst.x + dst.w <= static_cast<float>(clip_->x + clip_->w) &&
                                                   dst.y + dst.h <= static_cast<float>(clip_->y + clip_->h)));
      if (SDL_Texture* scaled = scaledTexture(c, cut)) {
        tint(scaled, c.color);
        SDL_RenderCopyF(renderer_, scaled, nullptr, &dst);
        return;
      }
    }
  }
  tint(tex, c.color);
  int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
  // Counter-clockwise with y up is clockwise-negative on SDL's y-down target.
  SDL_RenderCopyExF(renderer_, tex, &src, &dst, -c.rotation, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SceneRenderer::drawLine(const DrawCommand& c, int heightPx) {
  if (c.points.size() < 2 || c.width <= 0) return;
  // Only the quads that reach where drawing goes (a long road is mostly elsewhere): SDL walks
  // every triangle it is given.
  SDL_Rect area;
  if (clip_) {
    area = *clip_;
  } else {
    SDL_RenderGetViewport(renderer_, &area);
    area.x = area.y = 0;
  }
  const Rect reach{{static_cast<float>(area.x), static_cast<float>(area.y)},
                   {static_cast<float>(area.x + area.w), static_cast<float>(area.y + area.h)}};
  SDL_Color col = sdlColor(c.color);
  std::vector<SDL_Vertex> verts;
  std::vector<int> indices;
  std::array<Vec2, 4> quad;
  for (size_t i = 0; i + 1 < c.points.size(); ++i) {
    // On whole pixels under the software renderer: a line moved by whole pixels fills the same
    // pixels moved.
    if (!segmentReaches(c, i, heightPx, reach) || !segmentCorners(c, i, heightPx, snapsToPixels_, quad))
      continue;
    const int first = static_cast<int>(verts.size());
    for (Vec2 p : quad) verts.push_back({{p.x, p.y}, col, {0, 0}});
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(first + k);
  }
  if (verts.empty()) return;
  // An opaque line is filled as blending would, without SDL's blending surface for each triangle.
  if (col.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(renderer_, nullptr, verts.data(), static_cast<int>(verts.size()), indices.data(),
                     static_cast<int>(indices.size()));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

TTF_Font* SceneRenderer::font(int px, bool bold, int outline) {
  // A few fonts of each kind, each set to a size as needed: a font kept for every size held its
  // own hinting and glyphs, about 180 KiB each (20 of them in a level), and a single one set back
  // and forth between the sizes of a screen cost a tenth of a millisecond a switch. A font set to
  // a size draws exactly as one opened at it.
  if (!TTF_WasInit() || fontMissing_[bold]) return nullptr;
  std::vector<Font>& kind = fonts_[(bold ? 1 : 0) + (outline > 0 ? 2 : 0)];
  auto it = std::find_if(kind.begin(), kind.end(), [px](const Font& f) { return f.px == px; });
  if (it == kind.end() && kind.size() < kFontsOfAKind) {
    std::string path = fontDir_ + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    TTF_Font* opened = TTF_OpenFont(path.c_str(), px);
    if (!opened) {
      if (!fontMissing_[0] && !fontMissing_[1])
        log::error("render", "cannot open font '{}': {}", path, TTF_GetError());
      fontMissing_[bold] = true;
      return nullptr;
    }
    kind.push_back({opened, px, 0, 0});
    it = kind.end() - 1;
  } else if (it == kind.end()) {
    it = std::min_element(kind.begin(), kind.end(),
                          [](const Font& a, const Font& b) { return a.used < b.used; });
    if (TTF_SetFontSize(it->font, px) != 0) return nullptr;
    it->px = px;
  }
  if (it->outline != outline) {
    TTF_SetFontOutline(it->font, outline);
    it->outline = outline;
  }
  it->used = ++fontUses_;
  return it->font;
}

const SceneRenderer::TextTexture* SceneRenderer::textTexture(const std::string& text, int px, bool bold,
                                                             int outline) {
  std::string key = textKey(text, px, bold, outline);
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    textLru_.splice(textLru_.begin(), textLru_, it->second.lru);
    it->second.lastUsed = SDL_GetTicks64();
    return &it->second;
  }
  TTF_Font* f = font(px, bold, outline);
  if (!f) return nullptr;
  // Rendered white once; the colour comes from the texture's colour mod.
  SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;
  TextTexture t;
  t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  t.w = surface->w;
  t.h = surface->h;
  SDL_FreeSurface(surface);
  if (!t.texture) return nullptr;
  SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  textLru_.push_front(key);
  t.lru = textLru_.begin();
  t.lastUsed = SDL_GetTicks64();
  auto& stored = texts_[key] = t;
  trimTexts();
  return texts_.count(key) ? &stored : nullptr;
}

void SceneRenderer::drawTextLayer(const DrawCommand& c, Vec2 anchor, Vec2 offset, Color color, bool outline) {
  int px = std::clamp(static_cast<int>(std::lround(c.fontPx)), 1, 512);
  int thick = outline ? textOutlinePx(px) : 0;
  const TextTexture* body = textTexture(c.text, px, c.bold, 0);
  if (!body) return;
  const TextTexture* layer = outline ? textTexture(c.text, px, c.bold, thick) : body;
  if (!layer) return;
  // From the anchor to the top left of the glyph run; an outlined run is larger by the outline
  // on every side.
  float x = offset.x - static_cast<float>(thick), y = -offset.y - body->h * 0.5f - static_cast<float>(thick);
  if (c.align == TextAlign::Center) x -= body->w * 0.5f;
  if (c.align == TextAlign::Right) x -= static_cast<float>(body->w);
  if (snapsToPixels_) {
    // Whole pixels from a whole-pixel anchor: a text moved by whole pixels is copied to the same
    // pixels moved.
    x = std::floor(x);
    y = std::floor(y);
  }
  SDL_FRect dst{anchor.x + x, anchor.y + y, static_cast<float>(layer->w), static_cast<float>(layer->h)};
  tint(layer->texture, color);
  SDL_RenderCopyF(renderer_, layer->texture, nullptr, &dst);
}

float SceneRenderer::FontMetrics::lineWidth(std::string_view line, int px, bool bold) {
  TTF_Font* f = owner_.font(px, bold, 0);
  int w = 0;
  if (!f || TTF_SizeUTF8(f, std::string(line).c_str(), &w, nullptr) != 0) return 0;
  return static_cast<float>(w);
}

float SceneRenderer::FontMetrics::lineSkip(int px, bool bold) {
  // Asked for every text drawn: kept, so drawing never sets the font's size.
  auto key = std::make_pair(px, bold);
  if (auto it = skips_.find(key); it != skips_.end()) return it->second;
  TTF_Font* f = owner_.font(px, bold, 0);
  float skip = f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(px);
  skips_[key] = skip;
  return skip;
}

const TextLayout& SceneRenderer::layoutOf(const DrawCommand& c) {
  std::string key = fmt::format("{}\x1f{}|{}|{}|{}|{}|{}|{}", c.text, c.fontPx, c.bold ? 'b' : 'r',
                                c.outline ? 'o' : '-', c.wrapPx, c.boxPx.x, c.boxPx.y, c.shrink ? 's' : '-');
  auto it = layouts_.find(key);
  if (it != layouts_.end()) return it->second;
  // Texts that come and go (counters, timers) would pile up: start afresh now and then.
  if (layouts_.size() >= 4 * kMaxTextTextures) layouts_.clear();
  return layouts_.emplace(std::move(key), layoutText(c, metrics_)).first->second;
}

void SceneRenderer::drawText(const DrawCommand& c, int heightPx) {
  if (c.text.empty() || c.fontPx < 1) return;
  if (!font(std::clamp(static_cast<int>(std::lround(c.fontPx)), 1, 512), c.bold, 0)) return;
  const TextLayout& layout = layoutOf(c);
  const float skip = metrics_.lineSkip(layout.px, c.bold);
  DrawCommand line = c;
  line.fontPx = static_cast<float>(layout.px);
  const float count = static_cast<float>(layout.lines.size());
  const std::array<int, 2> anchor = textAnchor(c, heightPx);
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    line.text = layout.lines[i];
    const float up = skip * ((count - 1) * 0.5f - static_cast<float>(i));
    drawTextLine(line, snapsToPixels_ ? Vec2{static_cast<float>(anchor[0]),
                                             static_cast<float>(anchor[1]) - std::round(up)}
                                      : Vec2{c.center.x, static_cast<float>(heightPx) - (c.center.y + up)});
  }
}

void SceneRenderer::drawTextLine(const DrawCommand& c, Vec2 anchor) {
  if (c.shadow) drawTextLayer(c, anchor, c.shadowOffset, c.shadow->withAlpha(c.shadow->a * c.color.a), false);
  if (c.outline) drawTextLayer(c, anchor, {}, c.outline->withAlpha(c.outline->a * c.color.a), true);
  drawTextLayer(c, anchor, {}, c.color, false);
}

void SceneRenderer::texturesLost() {
  for (auto& [id, t] : textures_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  textures_.clear();
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
  texts_.clear();
  textLru_.clear();
  if (cache_) SDL_DestroyTexture(cache_);
  cache_ = nullptr;
  cacheW_ = cacheH_ = 0;
  invalidateCache();
}

std::string SceneRenderer::textKey(const std::string& text, int px, bool bold, int outline) {
  return text + '\x1f' + std::to_string(px) + (bold ? "b" : "r") + std::to_string(outline);
}

void SceneRenderer::trimTextures(const std::vector<DrawCommand>& shown) {
  // What the picture on screen is made of stays, and what was drawn a moment ago; the rest goes
  // (a hidden popup, a score that has floated away): a picture is drawn again, a text set again,
  // when it comes back.
  const Uint64 now = SDL_GetTicks64();
  if (now - lastTrim_ < keepUnseenMs_ / 2) return;
  lastTrim_ = now;
  trimScaled(false);
  std::unordered_set<uint64_t> sprites;
  std::unordered_set<std::string> texts;
  for (const DrawCommand& c : shown) {
    if (c.kind == DrawKind::Sprite && c.sprite) sprites.insert(c.sprite->id);
    if (c.kind != DrawKind::Text || c.text.empty() || c.fontPx < 1) continue;
    const TextLayout& layout = layoutOf(c);
    for (const std::string& line : layout.lines) {
      texts.insert(textKey(line, layout.px, c.bold, 0));
      if (c.outline) texts.insert(textKey(line, layout.px, c.bold, textOutlinePx(layout.px)));
    }
  }
  auto unseen = [this, now](Uint64 lastUsed) { return now - lastUsed >= keepUnseenMs_; };
  long freed = 0;
  auto destroy = [&freed](SDL_Texture* texture) {
    int w = 0, h = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return;
    freed += 4L * w * h;
    SDL_DestroyTexture(texture);
  };
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.sprite.expired() || (unseen(it->second.lastUsed) && !sprites.count(it->first))) {
      destroy(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (unseen(it->second.lastUsed) && !texts.count(it->first)) {
      destroy(it->second.texture);
      textLru_.erase(it->second.lru);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
  // The allocator would keep those pixels for pictures to come; they may never come.
  if (freed >= kFreedWorthReturning) returnFreeMemory();
}

// Drops the least recently used texts until the limit is met.
void SceneRenderer::trimTexts() {
  while (texts_.size() > kMaxTextTextures) {
    auto it = texts_.find(textLru_.back());
    if (it != texts_.end()) {
      SDL_DestroyTexture(it->second.texture);
      texts_.erase(it);
    }
    // Comes last because the lookup above reads the key from this list node.
    textLru_.pop_back();
  }
}

}  // namespace engine::sdl
