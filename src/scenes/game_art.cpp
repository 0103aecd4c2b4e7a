#include "scenes/game_art.h"

#include "art/ball_art.h"
#include "art/effects_art.h"
#include "ball/ColorBallScript.h"
#include "game/PreTutorial.h"

#include "engine/art/shapes.h"
#include "engine/art/sprite_toolkit.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/settings_store.h"
#include "engine/ui/ui_image.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Image;

// A soft vertical gradient: deep blue at the bottom, dusk violet at the top.
Image backgroundPicture() {
  const int w = 64, h = 256;
  Image img(w, h);
  Color top = Color::fromHex(0x3b2a6e), middle = Color::fromHex(0x1f4f8f), bottom = Color::fromHex(0x0f2a4f);
  for (int y = 0; y < h; ++y) {
    float t = static_cast<float>(y) / (h - 1);
    Color c = t < 0.5f ? engine::lerp(top, middle, t * 2) : engine::lerp(middle, bottom, (t - 0.5f) * 2);
    for (int x = 0; x < w; ++x) img.setPixel(x, y, c);
  }
  return img;
}

Image bubbleDecor() {
  return engine::ring(64, Color::white().withAlpha(0.18f), 0.06f);
}

constexpr int kPreLevelWidth = 320, kPreLevelHeight = 200;

// A small scene of balls that shows what a kind of level asks for.
const char* const kPreLevelPictures[] = {"pre_vertical", "pre_animals", "pre_rounded"};

Image preLevelPicture(int mode, bool symbols) {
  const int w = kPreLevelWidth, h = kPreLevelHeight, b = 56;
  Image img(w, h);
  auto put = [&](art::BallLook look, int cx, int cy, int size) {
    img.blendImage(art::ballSprite(look, size, symbols), cx - size / 2, cy - size / 2);
  };
  const art::BallLook colours[] = {art::BallLook::Blue, art::BallLook::Red, art::BallLook::Green,
                                   art::BallLook::Yellow, art::BallLook::Violet};
  if (mode == 0) {
    Image starImg = art::targetStar(48);
    for (int i = 0; i < 5; ++i) {
      int cx = 40 + i * 60;
      if (i % 2 == 0) {
        img.blendImage(starImg, cx - 24, 36 - 24);
      } else {
        put(colours[i], cx, 36, b);
      }
      put(colours[(i + 2) % 5], cx + (i < 4 ? 30 : -30), 86, b);
    }
    for (int i = 0; i < 4; ++i) put(colours[(i + 1) % 5], 70 + i * 60, 136, b);
  } else if (mode == 1) {
    for (int i = 0; i < 5; ++i) put(colours[i], 40 + i * 60, 40, b);
    put(art::BallLook::Green, 70, 92, b);
    put(art::BallLook::Animal, 160, 100, 80);
    put(art::BallLook::Blue, 250, 92, b);
    for (int i = 0; i < 3; ++i) put(colours[(i + 3) % 5], 100 + i * 60, 152, b);
  } else {
    for (int k = 0; k < 6; ++k) {
      float a = static_cast<float>(k) * 1.0472f;
      put(colours[k % 5], 160 + static_cast<int>(64 * std::cos(a)), 100 + static_cast<int>(64 * std::sin(a)),
          b);
    }
    put(art::BallLook::CenterBall, 160, 100, 76);
  }
  return img;
}

}  // namespace

namespace {

// Drawing takes a moment, so each picture is drawn the first time it is shown, once per run, and
// shared by every engine; a run never pays for pictures it does not show.
struct DrawnSprites {
  engine::SpriteLibrary sprites;
  std::vector<std::string> names;
};

const DrawnSprites& drawnSprites() {
  static const DrawnSprites library = [] {
    DrawnSprites lib;
    auto add = [&lib](const std::string& name, int w, int h, std::function<Image()> draw,
                      float pixelsPerUnit = 100) {
      lib.names.push_back(name);
      lib.sprites.addLazy(name, w, h, std::move(draw), pixelsPerUnit);
    };
    auto panel = [](int w, int h, float radius, uint32_t fill, float alpha, uint32_t rim, float rimWidth) {
      return [=] {
        return engine::roundedPanel(w, h, radius, Color::fromHex(fill, alpha), Color::fromHex(rim), rimWidth);
      };
    };
    for (art::BallLook look : art::allBallLooks()) {
      std::string tag(art::ballTag(look));
      std::string name = look == art::BallLook::Rainbow ? "boost_rainbow"
                         : look == art::BallLook::Fire  ? "boost_fire"
                                                        : "ball_" + tag;
      add(
          name, kBallPixels, kBallPixels, [look] { return art::ballSprite(look, kBallPixels); },
          kBallPixelsPerUnit);
    }
    add(
        "target_star", 96, 96, [] { return art::targetStar(96); }, 150);
    add(
        "explosion", 32, 32, [] { return art::explosionParticle(32, Color::white()); }, 100);
    add(
        "flame", 32, 32, [] { return art::flameParticle(32); }, 100);
    add(
        "soft", 32, 32, [] { return art::softParticle(32); }, 100);
    add("background", 64, 256, backgroundPicture, 16);
    add("bubble_decor", 64, 64, bubbleDecor, 64);
    add("panel", 440, 300, panel(440, 300, 36, 0xfff6e0, 1, 0xe08a2c, 8));
    add("dim", 4, 4, [] { return Image(4, 4, Color::fromHex(0x000000, 0.55f)); });
    add("button", 200, 72, panel(200, 72, 30, 0x4cc15a, 1, 0x2b7a35, 5));
    add("wall", 40, 400, panel(40, 400, 18, 0x2c3d6b, 1, 0x7fa3e0, 4), 100);
    add("top_border", 800, 40, panel(800, 40, 18, 0x2c3d6b, 1, 0x7fa3e0, 4), 100);
    add("top_bar", 560, 120, panel(560, 120, 30, 0x152447, 0.85f, 0x7fa3e0, 4), 70);
    add(
        "launcher", 128, 128, [] { return engine::disc(128, Color::fromHex(0xffffff, 0.16f)); }, 128);
    add(
        "launcher_ring", 128, 128, [] { return engine::ring(128, Color::fromHex(0xffd36b), 0.07f); }, 128);
    add(
        "black", 4, 4, [] { return Image(4, 4, Color::fromHex(0x061022, 0.6f)); }, 4);
    add(
        "fire_glow", 128, 128, [] { return engine::softDot(128, Color::fromHex(0xff7a1a, 0.8f)); }, 64);
    for (int mode = 0; mode < 3; ++mode)
      add(kPreLevelPictures[mode], kPreLevelWidth, kPreLevelHeight,
          [mode] { return preLevelPicture(mode, false); });
    const Color potColours[] = {Color::fromHex(0xd9534f), Color::fromHex(0xf0ad4e), Color::fromHex(0x5cb85c),
                                Color::fromHex(0xf0ad4e), Color::fromHex(0xd9534f)};
    for (int i = 0; i < 5; ++i)
      add(
          "pot" + std::to_string(i), 120, 80, [c = potColours[i]] { return art::potPicture(120, 80, c); },
          90);
    return lib;
  }();
  return library;
}

// The colour balls with their symbols, under the plain balls' names so a swap keeps every lookup.
const engine::SpriteLibrary& symbolSprites() {
  static const engine::SpriteLibrary library = [] {
    engine::SpriteLibrary lib;
    // Drawn on first use like the plain ones: a player without symbols never pays for them.
    for (art::BallLook look : art::allBallLooks())
      if (art::hasSymbol(look))
        lib.addLazy(
            "ball_" + std::string(art::ballTag(look)), kBallPixels, kBallPixels,
            [look] { return art::ballSprite(look, kBallPixels, true); }, kBallPixelsPerUnit);
    for (int mode = 0; mode < 3; ++mode)
      lib.addLazy(kPreLevelPictures[mode], kPreLevelWidth, kPreLevelHeight,
                  [mode] { return preLevelPicture(mode, true); });
    return lib;
  }();
  return library;
}

const engine::SpriteLibrary& colourBallsFor(bool symbols) {
  return symbols ? symbolSprites() : drawnSprites().sprites;
}

void swapBallSprite(engine::SpritePtr& sprite, const engine::SpriteLibrary& from) {
  if (sprite && symbolSprites().has(sprite->name)) sprite = from.get(sprite->name);
}

}  // namespace

void registerGameSprites(engine::Engine& engine) {
  auto& lib = engine.service<engine::SpriteLibrary>();
  if (!lib.has("ball_blue")) {
    const DrawnSprites& drawn = drawnSprites();
    for (const std::string& name : drawn.names) lib.add(name, drawn.sprites.get(name));
  }
  const engine::SpriteLibrary& balls = colourBallsFor(ballSymbolsOn(engine));
  for (const std::string& name : symbolSprites().names()) lib.add(name, balls.get(name));
}

bool ballSymbolsOn(engine::Engine& engine) {
  return engine.store() && engine.store()->getInt(kColourBlindKey, 0) != 0;
}

void setBallSymbols(engine::Engine& engine, bool on) {
  if (engine::SettingsStore* store = engine.store()) {
    store->setInt(kColourBlindKey, on ? 1 : 0);
    store->flush();
  }
  registerGameSprites(engine);
  const engine::SpriteLibrary& balls = colourBallsFor(on);
  for (const auto& object : engine.objects()) {
    if (auto* sr = object->getComponent<engine::SpriteRenderer>()) swapBallSprite(sr->sprite, balls);
    if (auto* image = object->getComponent<engine::UIImage>()) swapBallSprite(image->sprite, balls);
    if (auto* look = object->getComponent<ColorBallScript>())
      for (engine::SpritePtr& s : look->sprites) swapBallSprite(s, balls);
    if (auto* pre = object->getComponent<PreTutorial>())
      for (engine::SpritePtr& s : pre->pictures) swapBallSprite(s, balls);
  }
}
