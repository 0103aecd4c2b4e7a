// A world dragged by whole pixels (the map): the renderer moves the picture it drew and draws
// anew only the strip that came into view, and the pixels are exactly those of drawing every
// command.

#include "scene_fixture.h"

#include "engine/render/line_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

using namespace render_test;
using engine::Color;
using engine::Image;
using engine::Vec2;

constexpr float kPixel = 1.0f / 40;  // a screen pixel in world units

/// A picture with detail in every pixel, so a scaling that samples it differently shows.
Image checkered(int w, int h, Color a, Color b) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, (x * 7 + y * 3) % 5 < 2 ? a : b);
  return img;
}

/// A small map: stretched ground tiles and scenery (some flipped), a road of two lines, nodes with
/// numbers and a turned star, and an interface (a stretched plate and a label) over it.
struct Map : Scene {
  Map() {
    camera->background = Color::fromHex(0x2a6a2a);
    for (int row = -3; row <= 3; ++row)
      for (int col = -1; col <= 1; ++col) {
        auto& tile =
            sprite("tile", checkered(16, 16, Color::fromHex(0x4a8a3a), Color::fromHex(0x5a9a48)),
                   {1.13f * static_cast<float>(col) + 0.0137f, 1.13f * static_cast<float>(row) + 0.0219f});
        tile.size = {1.15f, 1.15f};
        tile.color = Color::fromHex(row % 2 ? 0xffffff : 0xe0f0d0);
      }
    const float trees[][2] = {{-0.71f, 1.33f}, {0.62f, -0.41f}, {-0.37f, -1.87f}, {0.44f, 2.21f}};
    for (int i = 0; i < 4; ++i) {
      auto& tree = sprite("tree", checkered(12, 20, Color::fromHex(0x206020), Color::fromHex(0x80c060, 0.7f)),
                          {trees[i][0], trees[i][1]});
      tree.size = {0.53f, 0.91f};
      tree.flipX = i % 2 == 1;
      tree.sortingOrder = 2;
    }
    for (int pass = 0; pass < 2; ++pass) {
      auto& road = engine.createObject("Road").addComponent<engine::LineRenderer>();
      road.points = {{-0.83f, -3.1f}, {0.41f, -1.63f}, {-0.29f, 0.07f}, {0.57f, 1.49f}, {-0.61f, 3.2f}};
      road.width = pass == 0 ? 0.31f : 0.23f;
      road.color = pass == 0 ? Color::fromHex(0x806040) : Color::fromHex(0xe8d8b0, 0.9f);
      road.sortingOrder = 1;
    }
    const float nodes[][2] = {{0.41f, -1.63f}, {-0.29f, 0.07f}, {0.57f, 1.49f}};
    for (int i = 0; i < 3; ++i) {
      auto& node = sprite("node", engine::disc(64, Color::fromHex(0x707070)), {nodes[i][0], nodes[i][1]});
      node.size = {0.63f, 0.63f};
      node.sortingOrder = 3;
      auto& number = engine.createObject("Number", &node.gameObject()).addComponent<engine::TextRenderer>();
      number.text = std::to_string(i + 1);
      number.height = 0.31f;
      number.bold = true;
      number.outline = Color::fromHex(0x202020);
      number.sortingOrder = 4;
    }
    auto& star =
        sprite("star", engine::star(32, Color::fromHex(0xffd040), Color::fromHex(0x805000)), {-0.13f, 0.43f});
    star.size = {0.37f, 0.37f};
    star.transform().setRotation(20);
    star.sortingOrder = 5;
    // The interface over the top: a plate drawn larger than its picture, and a label on it.
    auto& plate = engine.createObject("Plate", canvas)
                      .addComponent<engine::UIImage>(engine::Sprite::make(engine::roundedPanel(
                          60, 24, 8, Color::fromHex(0x303050, 0.9f), Color::white(), 2)));
    plate.size = {380, 150};
    plate.transform().setLocalPosition({0, 380});
    auto& label = engine.createObject("Label", canvas).addComponent<engine::UIText>("100");
    label.size = {300, 120};
    label.fontSize = 80;
    label.transform().setLocalPosition({0, 380});
  }

  void moveCamera(Vec2 pixels) { camera->transform().translate(pixels * kPixel); }
};

/// The same scene drawn into two surfaces: one whole every frame, one through drawChanged.
struct TwoPictures {
  Offscreen whole, moved;

  bool same() const {
    for (int y = 0; y < kH; ++y)
      if (std::memcmp(static_cast<const Uint8*>(whole.surface->pixels) + y * whole.surface->pitch,
                      static_cast<const Uint8*>(moved.surface->pixels) + y * moved.surface->pitch,
                      kW * 4) != 0)
        return false;
    return true;
  }
  void draw(engine::Engine& e) {
    whole.draw(e);
    moved.scene.drawChanged(e);
    SDL_RenderPresent(moved.renderer);
  }
  const engine::sdl::SceneRenderer::FramePixels& pixels() const { return moved.scene.lastPixels(); }
};

long strip(Vec2 by) {
  const long dx = std::abs(static_cast<long>(by.x)), dy = std::abs(static_cast<long>(by.y));
  return dx * kH + dy * kW - dx * dy;
}

TEST(ScrolledPixels, AWorldMovedByWholePixelsDrawsOnlyTheStripThatCameIntoView) {
  Map map;
  map.camera->transform().setPosition({0.0031f, -0.0043f});
  TwoPictures out;
  map.frame();
  out.draw(map.engine);
  ASSERT_TRUE(out.same());
  // The first move draws the world whole once, into a picture of its own.
  map.moveCamera({0, 4});
  map.frame();
  out.draw(map.engine);
  EXPECT_TRUE(out.same());
  EXPECT_EQ(out.pixels().drawn, static_cast<long>(kW) * kH);

  // Up, down, sideways, both at once, far and back.
  const Vec2 moves[] = {{0, 3}, {0, 1}, {0, -7}, {0, -1}, {2, 0}, {-1, 5}, {3, -2}, {0, 23}, {0, -30}};
  for (Vec2 by : moves) {
    SCOPED_TRACE(testing::Message() << "moved by " << by.x << ", " << by.y);
    map.moveCamera(by);
    map.frame();
    out.draw(map.engine);
    EXPECT_TRUE(out.same()) << "the pixels of drawing every command";
    EXPECT_EQ(out.pixels().drawn, strip(by)) << "only the strip that came into view is drawn";
    EXPECT_EQ(out.pixels().moved, static_cast<long>(kW - std::abs(by.x)) * (kH - std::abs(by.y)));
    EXPECT_GT(out.pixels().overlaid, 0) << "the interface drawn over the moved world";
  }
}

TEST(ScrolledPixels, WhatChangesWhileTheWorldMovesIsDrawnAroundItAndPartPixelsDrawEverything) {
  Map map;
  auto& bird = map.sprite("bird", engine::disc(20, Color::fromHex(0xf04040, 0.8f)), {0.31f, -0.52f});
  bird.sortingOrder = 6;
  TwoPictures out;
  map.frame();
  out.draw(map.engine);
  map.moveCamera({0, 2});
  map.frame();
  out.draw(map.engine);
  struct Step {
    const char* what;
    Vec2 camera;  // pixels
    Vec2 bird;    // world units
    const char* label;
    bool drawnWhole;
    long around = 0;  // pixels drawn besides the strip, at most
  };
  const Step steps[] = {
      // The bird's old and new places, a square of 20 px with the bounds' slack each.
      {"a bird flies while the map moves", {0, 3}, {0.11f, 0.07f}, nullptr, false, 2 * 26 * 26},
      {"the interface changes while the map moves", {0, 2}, {}, "120", false},
      {"the map stops and the label changes: around it, over the moved picture",
       {},
       {},
       "1300",
       false,
       kW * 40},
      {"the map moves by part of a pixel", {0, 0.37f}, {}, nullptr, true},
      {"whole pixels again: the world is drawn whole once", {0, 2}, {}, nullptr, true},
      {"and then only the strip", {0, -3}, {}, nullptr, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    map.moveCamera(s.camera);
    bird.transform().translate(s.bird);
    if (s.label) map.engine.find("Canvas/Label")->getComponent<engine::UIText>()->text = s.label;
    map.frame();
    out.draw(map.engine);
    EXPECT_TRUE(out.same());
    const long area = static_cast<long>(kW) * kH, drawn = out.pixels().drawn;
    if (s.drawnWhole) {
      EXPECT_EQ(drawn, area);
    } else {
      EXPECT_GE(drawn, strip(s.camera));
      EXPECT_LE(drawn, strip(s.camera) + s.around) << drawn;
    }
  }
}

}  // namespace
