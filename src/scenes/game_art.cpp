#include "scenes/game_art.h"

#include "art/ball_art.h"
#include "art/effects_art.h"

#include "engine/art/shapes.h"
#include "engine/art/sprite_toolkit.h"
#include "engine/engine.h"
#include "engine/render/sprite_library.h"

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

// A small scene of balls that shows what a kind of level asks for.
Image preLevelPicture(int mode) {
  const int w = 320, h = 200, b = 56;
  Image img(w, h);
  auto put = [&](art::BallLook look, int cx, int cy, int size) {
    img.blendImage(art::ballSprite(look, size), cx - size / 2, cy - size / 2);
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

// Drawing takes a moment, so the pictures are drawn once per run and shared by every engine.
struct DrawnSprites {
  engine::SpriteLibrary sprites;
  std::vector<std::string> names;
};

const DrawnSprites& drawnSprites() {
  static const DrawnSprites library = [] {
    DrawnSprites lib;
    auto add = [&lib](const std::string& name, Image image, float pixelsPerUnit = 100) {
      lib.names.push_back(name);
      lib.sprites.add(name, std::move(image), pixelsPerUnit);
    };
    for (art::BallLook look : art::allBallLooks()) {
      std::string tag(art::ballTag(look));
      std::string name = look == art::BallLook::Rainbow ? "boost_rainbow"
                         : look == art::BallLook::Fire  ? "boost_fire"
                                                        : "ball_" + tag;
      add(name, art::ballSprite(look, kBallPixels), kBallPixelsPerUnit);
    }
    add("target_star", art::targetStar(96), 150);
    add("explosion", art::explosionParticle(32, Color::white()), 100);
    add("flame", art::flameParticle(32), 100);
    add("soft", art::softParticle(32), 100);
    add("background", backgroundPicture(), 16);
    add("bubble_decor", bubbleDecor(), 64);
    add("panel", engine::roundedPanel(440, 300, 36, Color::fromHex(0xfff6e0), Color::fromHex(0xe08a2c), 8));
    add("dim", Image(4, 4, Color::fromHex(0x000000, 0.55f)));
    add("button", engine::roundedPanel(200, 72, 30, Color::fromHex(0x4cc15a), Color::fromHex(0x2b7a35), 5));
    add("wall", engine::roundedPanel(40, 400, 18, Color::fromHex(0x2c3d6b), Color::fromHex(0x7fa3e0), 4),
        100);
    add("top_border",
        engine::roundedPanel(800, 40, 18, Color::fromHex(0x2c3d6b), Color::fromHex(0x7fa3e0), 4), 100);
    add("top_bar",
        engine::roundedPanel(560, 120, 30, Color::fromHex(0x152447, 0.85f), Color::fromHex(0x7fa3e0), 4), 70);
    add("launcher", engine::disc(128, Color::fromHex(0xffffff, 0.16f)), 128);
    add("launcher_ring", engine::ring(128, Color::fromHex(0xffd36b), 0.07f), 128);
    add("black", Image(4, 4, Color::fromHex(0x061022, 0.6f)), 4);
    add("fire_glow", engine::softDot(128, Color::fromHex(0xff7a1a, 0.8f)), 64);
    add("pre_vertical", preLevelPicture(0));
    add("pre_animals", preLevelPicture(1));
    add("pre_rounded", preLevelPicture(2));
    const Color potColours[] = {Color::fromHex(0xd9534f), Color::fromHex(0xf0ad4e), Color::fromHex(0x5cb85c),
                                Color::fromHex(0xf0ad4e), Color::fromHex(0xd9534f)};
    for (int i = 0; i < 5; ++i) add("pot" + std::to_string(i), art::potPicture(120, 80, potColours[i]), 90);
    return lib;
  }();
  return library;
}

}  // namespace

void registerGameSprites(engine::Engine& engine) {
  auto& lib = engine.service<engine::SpriteLibrary>();
  if (lib.has("ball_blue")) return;
  const DrawnSprites& drawn = drawnSprites();
  for (const std::string& name : drawn.names) lib.add(name, drawn.sprites.get(name));
}
