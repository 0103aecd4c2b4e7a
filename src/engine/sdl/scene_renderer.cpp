#include "engine/sdl/scene_renderer.h"

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/pixel_rect.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::sdl {

namespace {

Uint8 byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color sdlColor(Color c) {
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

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
  Uint32 format = SDL_GetWindowPixelFormat(window);
  if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_ARGB8888;
  return format;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::string fontDir, Uint32 targetFormat)
    : renderer_(renderer), fontDir_(std::move(fontDir)), targetFormat_(targetFormat) {
  SDL_RendererInfo info;
  snapsToPixels_ = SDL_GetRendererInfo(renderer, &info) == 0 && std::strcmp(info.name, "software") == 0;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (TTF_WasInit() == 0) {
    if (TTF_Init() == 0)
      ttfStarted_ = true;
    else
      log::error("render", "text is off: {}", TTF_GetError());
  }
}

SceneRenderer::~SceneRenderer() {
  if (cache_) SDL_DestroyTexture(cache_);
  for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttfStarted_) TTF_Quit();
}

void SceneRenderer::clear(Color background) {
  SDL_Color bg = sdlColor(background);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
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
  if (++frames_ % 120 == 0) trimSprites();
}

SDL_Texture* SceneRenderer::cacheTexture(int widthPx, int heightPx) {
  if (cache_ && cacheW_ == widthPx && cacheH_ == heightPx) return cache_;
  if (cache_) SDL_DestroyTexture(cache_);
  // The target's own format: software blending differs from one format to another.
  Uint32 format = targetFormat_ != SDL_PIXELFORMAT_UNKNOWN ? targetFormat_ : windowFormat(renderer_);
  cache_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, widthPx, heightPx);
  cacheW_ = widthPx;
  cacheH_ = heightPx;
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
  plan_ = planner_.plan(buildDrawList(engine), background, force);
  if (!plan_.draw) return false;
  const std::vector<DrawCommand>& list = planner_.list();
  SDL_Texture* cache = plan_.cached > 0 ? cacheTexture(widthPx, heightPx) : nullptr;
  if (!cache) {
    plan_.cached = 0;
    plan_.rebuild = false;
  }
  if (plan_.rebuild) {
    SDL_SetRenderTarget(renderer_, cache);
    clear(background);
    execute(list, 0, plan_.cached, heightPx);
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  // A software target keeps the last frame's pixels: only where the picture changed is drawn.
  changed_.clear();
  wholeDrawn_ = true;
  if (snapsToPixels_ && patchable_ && !plan_.whole) {
    auto same = [this](const DrawCommand& a, const DrawCommand& b) { return planner_.samePixels(a, b); };
    changed_ = changedPixels(planner_.previousList(), list, widthPx, heightPx, same, kMaxChangedRects);
    long area = 0;
    for (const PixelRect& r : changed_) area += r.area();
    // Most of the screen changed: one pass over all of it costs less than many pieces.
    wholeDrawn_ = area * 10 > static_cast<long>(widthPx) * heightPx * 7;
  }
  if (wholeDrawn_) {
    changed_.assign(1, PixelRect{0, 0, widthPx, heightPx});
    if (!cache || viewport_.letterboxed()) clear(background);
    applyViewport();
    if (cache) SDL_RenderCopy(renderer_, cache, nullptr, nullptr);
    execute(list, plan_.cached, list.size(), heightPx);
  } else {
    applyViewport();
    drawInside(list, cache, background, heightPx);
  }
  patchable_ = snapsToPixels_;
  if (++frames_ % 120 == 0) trimSprites();
  return true;
}

bool SceneRenderer::clipsExactly(const DrawCommand& c) const {
  switch (c.kind) {
    case DrawKind::Text:
      return true;  // glyph runs are copied pixel for pixel
    case DrawKind::Line:
      return false;
    case DrawKind::Sprite:
      break;
  }
  // SDL's software renderer scales an unturned quad from the clipped part of its source, which
  // moves its samples; turned quads and copies pixel for pixel clip exactly.
  if (c.rotation != 0) return true;
  if (!c.sprite) return true;
  // A single pixel stretched is one colour wherever it is cut.
  if (c.sprite->pixelWidth() == 1 && c.sprite->pixelHeight() == 1) return true;
  const int srcW = sourceWidth(c), srcH = sourceHeight(c);
  return !c.flipX && !c.flipY && snappedLength(c.size.x, srcW) == srcW &&
         snappedLength(c.size.y, srcH) == srcH;
}

void SceneRenderer::drawInside(const std::vector<DrawCommand>& list, SDL_Texture* cache, Color background,
                               int heightPx) {
  const size_t first = cache ? plan_.cached : 0;
  const int widthPx = static_cast<int>(viewport_.area.width());
  std::vector<PixelRect> bounds;
  bounds.reserve(list.size() - first);
  for (size_t i = first; i < list.size(); ++i)
    bounds.push_back(pixelsOf(screenBounds(list[i]), widthPx, heightPx));
  // A command that cannot be cut off exactly is drawn whole: its rectangle grows to hold it
  // (and may then meet others).
  for (bool grown = true; grown;) {
    grown = false;
    for (PixelRect& r : changed_)
      for (size_t i = first; i < list.size(); ++i) {
        const PixelRect& b = bounds[i - first];
        if (b.intersects(r) && !r.contains(b) && !clipsExactly(list[i])) {
          r = r.united(b);
          grown = true;
        }
      }
    if (grown) mergeRects(changed_, changed_.size());
  }
  SDL_Color bg = sdlColor(background);
  for (const PixelRect& r : changed_) {
    SDL_Rect area{r.x0, heightPx - r.y1, r.x1 - r.x0, r.y1 - r.y0};
    SDL_RenderSetClipRect(renderer_, &area);
    if (cache) {
      SDL_RenderCopy(renderer_, cache, &area, &area);
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
      SDL_RenderFillRect(renderer_, &area);
    }
    for (size_t i = first; i < list.size(); ++i)
      if (bounds[i - first].intersects(r)) execute(list, i, i + 1, heightPx);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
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

void SceneRenderer::redrawLast() {
  clear(lastBackground_);
  applyViewport();
  execute(planner_.list(), static_cast<int>(viewport_.area.height()));
}

void SceneRenderer::execute(const std::vector<DrawCommand>& list, int heightPx) {
  execute(list, 0, list.size(), heightPx);
}

void SceneRenderer::execute(const std::vector<DrawCommand>& list, size_t first, size_t last, int heightPx) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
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

SDL_Texture* SceneRenderer::spriteTexture(const Sprite& s, const SpritePtr& ptr) {
  auto it = textures_.find(s.id);
  if (it != textures_.end()) return it->second.texture;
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
  }
  textures_[s.id] = {tex, ptr};  // a failed upload is not retried every frame
  return tex;
}

void SceneRenderer::drawSprite(const DrawCommand& c, int heightPx) {
  if (!c.sprite || !c.sprite->hasPixels()) return;
  SDL_Texture* tex = spriteTexture(*c.sprite, c.sprite);
  if (!tex) return;
  tint(tex, c.color);
  const int imgW = c.sprite->pixelWidth(), imgH = c.sprite->pixelHeight();
  SDL_Rect src{static_cast<int>(std::lround(c.uv.min.x * imgW)),
               static_cast<int>(std::lround(c.uv.min.y * imgH)),
               std::max(1, static_cast<int>(std::lround((c.uv.max.x - c.uv.min.x) * imgW))),
               std::max(1, static_cast<int>(std::lround((c.uv.max.y - c.uv.min.y) * imgH)))};
  SDL_FRect dst{c.center.x - c.size.x * 0.5f, static_cast<float>(heightPx) - c.center.y - c.size.y * 0.5f,
                c.size.x, c.size.y};
  if (snapsToPixels_ && c.rotation == 0) {
    // SDL would cut the sides down to whole pixels; rounded, a ball drawn for its size is copied.
    dst.w = static_cast<float>(snappedLength(c.size.x, src.w));
    dst.h = static_cast<float>(snappedLength(c.size.y, src.h));
  }
  int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
  // Counter-clockwise with y up is clockwise-negative on SDL's y-down target.
  SDL_RenderCopyExF(renderer_, tex, &src, &dst, -c.rotation, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SceneRenderer::drawLine(const DrawCommand& c, int heightPx) {
  if (c.points.size() < 2 || c.width <= 0) return;
  SDL_Color col = sdlColor(c.color);
  std::vector<SDL_Vertex> verts;
  std::vector<int> indices;
  float h = static_cast<float>(heightPx);
  float half = c.width * 0.5f;
  for (size_t i = 0; i + 1 < c.points.size(); ++i) {
    Vec2 a{c.points[i].x, h - c.points[i].y}, b{c.points[i + 1].x, h - c.points[i + 1].y};
    Vec2 dir = (b - a).normalized();
    if (dir == Vec2{}) continue;
    // Square caps half a width long close the gaps at the joints.
    a -= dir * half;
    b += dir * half;
    Vec2 n{-dir.y * half, dir.x * half};
    int base = static_cast<int>(verts.size());
    for (Vec2 p : {a + n, a - n, b - n, b + n}) verts.push_back({{p.x, p.y}, col, {0, 0}});
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
  }
  if (verts.empty()) return;
  SDL_RenderGeometry(renderer_, nullptr, verts.data(), static_cast<int>(verts.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

TTF_Font* SceneRenderer::font(int px, bool bold, int outline) {
  auto key = std::make_tuple(px, bold, outline);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = nullptr;
  if (TTF_WasInit()) {
    std::string path = fontDir_ + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    f = TTF_OpenFont(path.c_str(), px);
    if (!f && !fontMissingReported_) {
      fontMissingReported_ = true;
      log::error("render", "cannot open font '{}': {}", path, TTF_GetError());
    }
    if (f && outline > 0) TTF_SetFontOutline(f, outline);
  }
  fonts_[key] = f;
  return f;
}

const SceneRenderer::TextTexture* SceneRenderer::textTexture(const std::string& text, int px, bool bold,
                                                             int outline) {
  std::string key = text + '\x1f' + std::to_string(px) + (bold ? "b" : "r") + std::to_string(outline);
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    textLru_.splice(textLru_.begin(), textLru_, it->second.lru);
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
  auto& stored = texts_[key] = t;
  trimTexts();
  return texts_.count(key) ? &stored : nullptr;
}

void SceneRenderer::drawTextLayer(const DrawCommand& c, int heightPx, Vec2 offset, Color color,
                                  bool outline) {
  int px = std::clamp(static_cast<int>(std::lround(c.fontPx)), 1, 512);
  int thick = outline ? textOutlinePx(px) : 0;
  const TextTexture* body = textTexture(c.text, px, c.bold, 0);
  if (!body) return;
  const TextTexture* layer = outline ? textTexture(c.text, px, c.bold, thick) : body;
  if (!layer) return;
  float x = c.center.x + offset.x;
  if (c.align == TextAlign::Center) x -= body->w * 0.5f;
  if (c.align == TextAlign::Right) x -= static_cast<float>(body->w);
  float y = static_cast<float>(heightPx) - (c.center.y + offset.y) - body->h * 0.5f;
  // An outlined glyph run is larger by the outline on every side.
  SDL_FRect dst{x - static_cast<float>(thick), y - static_cast<float>(thick), static_cast<float>(layer->w),
                static_cast<float>(layer->h)};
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
  TTF_Font* f = owner_.font(px, bold, 0);
  return f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(px);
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
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    line.text = layout.lines[i];
    line.center.y = c.center.y + skip * ((count - 1) * 0.5f - static_cast<float>(i));
    drawTextLine(line, heightPx);
  }
}

void SceneRenderer::drawTextLine(const DrawCommand& c, int heightPx) {
  if (c.shadow)
    drawTextLayer(c, heightPx, c.shadowOffset, c.shadow->withAlpha(c.shadow->a * c.color.a), false);
  if (c.outline) drawTextLayer(c, heightPx, {}, c.outline->withAlpha(c.outline->a * c.color.a), true);
  drawTextLayer(c, heightPx, {}, c.color, false);
}

void SceneRenderer::trimSprites() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.sprite.expired()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void SceneRenderer::trimTexts() {
  while (texts_.size() > kMaxTextTextures) {
    auto it = texts_.find(textLru_.back());
    if (it != texts_.end()) {
      SDL_DestroyTexture(it->second.texture);
      texts_.erase(it);
    }
    textLru_.pop_back();
  }
}

}  // namespace engine::sdl
