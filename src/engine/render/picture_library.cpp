/*
 * Turns named picture sources into sprites drawn at the pixel size they are needed in. world and
 * ui work out that size from the camera or canvas scale and call get, which returns a cached
 * sprite or makes a lazy one that runs drawPicture when its pixels are wanted. The cache and the
 * draw count are shared by the whole process, while sources_ belongs to one library. draw gives a
 * bare image and touches neither the cache nor the count.
 */
#include "engine/render/picture_library.h"

#include "engine/art/sprite_toolkit.h"
#include "engine/art/svg.h"
#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace engine {

namespace {

constexpr int kMaxSide = 4096;
// Equals Camera's default orthographicSize, so a picture asked for without an active camera gets
// the scale a default camera would give.
constexpr float kDefaultHalfHeight = 7;

std::unordered_map<std::string, SpritePtr>& drawnPictures() {
  static std::unordered_map<std::string, SpritePtr> cache;
  return cache;
}

size_t g_drawn = 0;

// Rounds up but ignores an excess of up to 0.01, so float error does not add a pixel: 64.005 gives
// 64 and 64.5 gives 65.
int pixels(float v) {
  return std::clamp(static_cast<int>(std::ceil(v - 0.01f)), 1, kMaxSide);
}

}  // namespace

// The corner radius follows the shorter side: 100 by 50 gets 10.
Image pictureStandIn(int widthPx, int heightPx) {
  float radius = std::min(widthPx, heightPx) * 0.2f;
  return roundedPanel(widthPx, heightPx, radius, Color::fromHex(0x8a93a6, 0.55f),
                      Color::fromHex(0xdfe4ee, 0.7f), std::max(1.0f, std::min(widthPx, heightPx) * 0.04f));
}

/// Draws one picture; a failure gives one log line per name (in `reported`) and a stand-in.
Image drawPicture(const PictureSource& source, const std::optional<std::string>& fileText,
                  const std::string& name, int w, int h, float unit,
                  std::set<std::string, std::less<>>& reported, bool unknown) {
  std::string problem;
  Image image;
  // The first source present wins: paint, then svgText, then the file's text.
  if (unknown) {
    problem = "no picture of that name";
  } else if (source.paint) {
    image = source.paint(w, h);
  } else if (source.svgText) {
    image = rasterizeSvg(source.svgText(w, h, unit), w, h);
    if (image.empty()) problem = hasSvgRasterizer() ? "its SVG cannot be read" : "no SVG rasteriser";
  } else if (!fileText) {
    problem = "missing file '" + source.svgFile + "'";
  } else if ((image = rasterizeSvg(*fileText, w, h)).empty()) {
    problem = hasSvgRasterizer() ? "cannot read '" + source.svgFile + "'" : "no SVG rasteriser";
  }
  // A failed branch leaves the image empty, so this one test catches it along with a picture of
  // the wrong size.
  if (image.width() != w || image.height() != h) {
    if (problem.empty()) problem = "drawn at the wrong size";
    // insert reports true only for a new name, which keeps a picture requested in many sizes from
    // logging each time.
    if (reported.insert(name).second) log::warn("art", "picture '{}': {}; drawing a stand-in", name, problem);
    return pictureStandIn(w, h);
  }
  return image;
}

void PictureLibrary::define(std::string name, PictureSource source) {
  sources_[std::move(name)] = std::move(source);
}

Image PictureLibrary::draw(Engine& engine, const std::string& name, int w, int h, float unit) {
  auto it = sources_.find(name);
  if (it == sources_.end()) return drawPicture({}, std::nullopt, name, w, h, unit, *reported_, true);
  std::optional<std::string> text;
  // The file is read only when neither callback is set, since drawPicture prefers those.
  if (!it->second.paint && !it->second.svgText) text = engine.resources().loadFile(it->second.svgFile);
  return drawPicture(it->second, text, name, w, h, unit, *reported_);
}

SpritePtr PictureLibrary::get(Engine& engine, std::string_view name, int widthPx, int heightPx,
                              float pixelsPerUnit, float unit) {
  // Clamped before the key is built, so requests beyond the limit share one entry.
  int w = std::clamp(widthPx, 1, kMaxSide), h = std::clamp(heightPx, 1, kMaxSide);
  std::string key = fmt::format("{}@{}x{}/{}/{}", name, w, h, pixelsPerUnit, unit);
  auto& cache = drawnPictures();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::string owned(name);
  auto source = sources_.find(owned);
  std::optional<std::string> text;
  if (source != sources_.end() && !source->second.paint && !source->second.svgText)
    text = engine.resources().loadFile(source->second.svgFile);
  if (source == sources_.end() || (!source->second.paint && !source->second.svgText && !text)) {
    // Unknown, or its file is missing: a stand-in now, not kept, so a picture defined later
    // is drawn for real.
    Image image = draw(engine, owned, w, h, unit);
    ++g_drawn;
    return Sprite::make(std::move(image), pixelsPerUnit, owned);
  }
  // Drawn the first time a frame shows it: menus built hidden at start cost nothing until opened.
  // The drawing keeps what it needs, as sprites outlive the engine that asked for them.
  SpritePtr sprite = Sprite::makeLazy(
      w, h,
      [source = source->second, text = std::move(text), owned, w, h, unit, reported = reported_] {
        // Counted when drawn, not when requested, so a sprite that is never drawn adds nothing.
        ++g_drawn;
        return drawPicture(source, text, owned, w, h, unit, *reported);
      },
      pixelsPerUnit, owned);
  // Stored before it is drawn, so later calls with the same key share this sprite.
  cache.emplace(std::move(key), sprite);
  return sprite;
}

float PictureLibrary::worldPixelsPerUnit(Engine& engine) {
  if (Camera* camera = Camera::main(engine)) return camera->pixelsPerUnit();
  return engine.screenSize().y / (2 * kDefaultHalfHeight);
}

SpritePtr PictureLibrary::world(Engine& engine, std::string_view name, Vec2 worldSize, float detail) {
  float ppu = std::max(worldPixelsPerUnit(engine) * std::clamp(detail, 0.05f, 1.0f), 1.0f);
  int w = pixels(worldSize.x * ppu), h = pixels(worldSize.y * ppu);
  // Uses the rounded width, so that w divided by the result gives back worldSize.x: 1.004 units at
  // 100 pixels each become 101 pixels, at about 100.6 per unit.
  return get(engine, name, w, h, worldSize.x > 0 ? static_cast<float>(w) / worldSize.x : ppu, ppu);
}

SpritePtr PictureLibrary::ui(Engine& engine, std::string_view name, Vec2 canvasSize) {
  float scale = Canvas::scaleFor(engine.screenSize());
  // A canvas width of 50 at scale 1.5 gives 75 pixels and 150 per unit, and 75 × 100 / 150 is 50
  // again.
  int w = pixels(canvasSize.x * scale), h = pixels(canvasSize.y * scale);
  // setNativeSize: pixels × 100 / pixelsPerUnit canvas units.
  return get(engine, name, w, h, canvasSize.x > 0 ? 100.0f * static_cast<float>(w) / canvasSize.x : 100,
             scale);
}

size_t PictureLibrary::drawnCount() {
  return g_drawn;
}

}  // namespace engine
