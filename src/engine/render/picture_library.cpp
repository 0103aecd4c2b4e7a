#include "engine/render/picture_library.h"

#include "engine/art/sprite_toolkit.h"
#include "engine/art/svg.h"
#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine {

namespace {

constexpr int kMaxSide = 4096;
constexpr float kDefaultHalfHeight = 7;

std::unordered_map<std::string, SpritePtr>& drawnPictures() {
  static std::unordered_map<std::string, SpritePtr> cache;
  return cache;
}

size_t g_drawn = 0;

int pixels(float v) {
  return std::clamp(static_cast<int>(std::ceil(v - 0.01f)), 1, kMaxSide);
}

}  // namespace

Image pictureStandIn(int widthPx, int heightPx) {
  float radius = std::min(widthPx, heightPx) * 0.2f;
  return roundedPanel(widthPx, heightPx, radius, Color::fromHex(0x8a93a6, 0.55f),
                      Color::fromHex(0xdfe4ee, 0.7f), std::max(1.0f, std::min(widthPx, heightPx) * 0.04f));
}

void PictureLibrary::define(std::string name, PictureSource source) {
  sources_[std::move(name)] = std::move(source);
}

Image PictureLibrary::draw(Engine& engine, const std::string& name, int w, int h, float unit) {
  auto it = sources_.find(name);
  std::string problem;
  Image image;
  if (it == sources_.end()) {
    problem = "no picture of that name";
  } else if (it->second.paint) {
    image = it->second.paint(w, h);
  } else if (it->second.svgText) {
    image = rasterizeSvg(it->second.svgText(w, h, unit), w, h);
    if (image.empty()) problem = hasSvgRasterizer() ? "its SVG cannot be read" : "no SVG rasteriser";
  } else {
    std::optional<std::string> text = engine.resources().loadFile(it->second.svgFile);
    if (!text)
      problem = "missing file '" + it->second.svgFile + "'";
    else if ((image = rasterizeSvg(*text, w, h)).empty())
      problem = hasSvgRasterizer() ? "cannot read '" + it->second.svgFile + "'" : "no SVG rasteriser";
  }
  if (image.width() != w || image.height() != h) {
    if (problem.empty()) problem = "drawn at the wrong size";
    if (reported_.insert(name).second)
      log::warn("art", "picture '{}': {}; drawing a stand-in", name, problem);
    return pictureStandIn(w, h);
  }
  return image;
}

SpritePtr PictureLibrary::get(Engine& engine, std::string_view name, int widthPx, int heightPx,
                              float pixelsPerUnit, float unit) {
  int w = std::clamp(widthPx, 1, kMaxSide), h = std::clamp(heightPx, 1, kMaxSide);
  std::string key = fmt::format("{}@{}x{}/{}/{}", name, w, h, pixelsPerUnit, unit);
  auto& cache = drawnPictures();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::string owned(name);
  Image image = draw(engine, owned, w, h, unit);
  ++g_drawn;
  SpritePtr sprite = Sprite::make(std::move(image), pixelsPerUnit, owned);
  // A stand-in is not kept, so a picture defined later is drawn for real.
  if (has(name) && !reported_.count(owned)) cache.emplace(std::move(key), sprite);
  return sprite;
}

float PictureLibrary::worldPixelsPerUnit(Engine& engine) {
  if (Camera* camera = Camera::main(engine)) return camera->pixelsPerUnit();
  return engine.screenSize().y / (2 * kDefaultHalfHeight);
}

SpritePtr PictureLibrary::world(Engine& engine, std::string_view name, Vec2 worldSize) {
  float ppu = std::max(worldPixelsPerUnit(engine), 1.0f);
  int w = pixels(worldSize.x * ppu), h = pixels(worldSize.y * ppu);
  return get(engine, name, w, h, worldSize.x > 0 ? static_cast<float>(w) / worldSize.x : ppu, ppu);
}

SpritePtr PictureLibrary::ui(Engine& engine, std::string_view name, Vec2 canvasSize) {
  float scale = Canvas::scaleFor(engine.screenSize());
  int w = pixels(canvasSize.x * scale), h = pixels(canvasSize.y * scale);
  // setNativeSize: pixels × 100 / pixelsPerUnit canvas units.
  return get(engine, name, w, h, canvasSize.x > 0 ? 100.0f * static_cast<float>(w) / canvasSize.x : 100,
             scale);
}

size_t PictureLibrary::drawnCount() {
  return g_drawn;
}

}  // namespace engine
