// Rendered pixels from the software renderer: placement, sorting, flips, UI over world, text.

#include "scene_fixture.h"

#include "engine/render/text_renderer.h"
#include "engine/sdl/save_png.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace render_test;
using engine::Color;
using engine::Image;

// Draws small scenes with the software renderer and checks the picture by reading back chosen
// pixels. A test builds its own Scene, sets up objects, calls frame() so the engine processes
// them, then draws into an Offscreen and samples it with at(), whose y runs up from the bottom.
// Solid red and green sprites on a pure blue background let the colour helpers tell what covers a
// point. The text tests count or measure bright pixels instead, so they don't depend on exact
// glyph shapes.
bool isRed(SDL_Color c) {
  return c.r > 200 && c.g < 60 && c.b < 60;
}
bool isGreen(SDL_Color c) {
  return c.g > 200 && c.r < 60 && c.b < 60;
}
// Exact match with the camera's clear colour, so a pixel blended with a sprite's edge does not
// count.
bool isBackground(SDL_Color c) {
  return c.b == 255 && c.r == 0 && c.g == 0;
}

TEST(Pixels, SpriteAtOriginOverBackground) {
  Scene s;
  s.sprite("ball", engine::disc(40, Color{1, 0, 0}));
  s.frame();
  Offscreen out;
  out.draw(s.engine);
  // World (0, 0) falls on pixel (45, 80), the middle of 90x160. The 40 px picture is one unit
  // wide, so its radius is 20 px: 15 px out is inside, 25 px out is not.
  EXPECT_TRUE(isRed(out.at(45, 80)));
  EXPECT_TRUE(isRed(out.at(45 + 15, 80)));  // still inside the 1-unit disc
  EXPECT_TRUE(isBackground(out.at(45 + 25, 80)));
  EXPECT_TRUE(isBackground(out.at(0, 0)));
  EXPECT_TRUE(isBackground(out.at(kW - 1, kH - 1)));
}

TEST(Pixels, PositionScaleAndTintFollowTheObject) {
  Scene s;
  auto& r = s.sprite("box", Image(40, 40, Color::white()), {0.5f, 1});
  r.transform().setLocalScale({0.5f, 0.5f});
  r.color = Color{0, 1, 0};
  s.frame();
  Offscreen out;
  out.draw(s.engine);
  // Centre (0.5, 1) world = (65, 120) px; half size 10 px after the scale.
  EXPECT_TRUE(isGreen(out.at(65, 120)));
  // 9 px left of and below the centre, just within the 10 px half size; the next check, 12 px
  // below, is just outside.
  EXPECT_TRUE(isGreen(out.at(56, 111)));
  EXPECT_TRUE(isBackground(out.at(65, 108)));
  EXPECT_TRUE(isBackground(out.at(45, 80)));
}

TEST(Pixels, HigherSortingDrawsOnTop) {
  struct Case {
    const char* redLayer;
    int redOrder;
    const char* greenLayer;
    int greenOrder;
    bool redOnTop;
  };
  // The layer is compared before the order: "Front" at 0 beats "Default" at 50, and "Background"
  // at 5 loses to "Balls" at -5.
  const Case cases[] = {
      {"Default", 1, "Default", 0, true},
      {"Default", 0, "Default", 1, false},
      {"Front", 0, "Default", 50, true},
      {"Background", 5, "Balls", -5, false},
  };
  for (const Case& c : cases) {
    Scene s;
    auto& red = s.sprite("red", Image(40, 40, Color{1, 0, 0}));
    auto& green = s.sprite("green", Image(40, 40, Color{0, 1, 0}));
    red.sortingLayer = c.redLayer;
    red.sortingOrder = c.redOrder;
    green.sortingLayer = c.greenLayer;
    green.sortingOrder = c.greenOrder;
    s.frame();
    Offscreen out;
    out.draw(s.engine);
    // Both opaque squares cover this pixel, so it shows whichever was drawn last.
    EXPECT_EQ(isRed(out.at(45, 80)), c.redOnTop) << c.redLayer << c.redOrder << " vs " << c.greenLayer;
  }
}

TEST(Pixels, FlipMirrorsThePicture) {
  Image halves(40, 40, Color{1, 0, 0});
  for (int y = 0; y < 40; ++y)
    for (int x = 20; x < 40; ++x) halves.setPixel(x, y, Color{0, 1, 0});
  for (bool flip : {false, true}) {
    Scene s;
    s.sprite("halves", halves).flipX = flip;
    s.frame();
    Offscreen out;
    out.draw(s.engine);
    // The picture spans x 25 to 65 with its seam at 45, so 35 samples the left half and 55 the
    // right.
    EXPECT_EQ(isRed(out.at(35, 80)), !flip);
    EXPECT_EQ(isGreen(out.at(55, 80)), !flip);
    EXPECT_EQ(isGreen(out.at(35, 80)), flip);
  }
}

TEST(Pixels, RotationTurnsCounterClockwise) {
  Image bar(40, 40, Color::transparent());
  for (int y = 0; y < 40; ++y)
    for (int x = 30; x < 40; ++x) bar.setPixel(x, y, Color{1, 0, 0});  // a stripe on the right
  Scene s;
  s.sprite("bar", bar).transform().setRotation(90);
  s.frame();
  Offscreen out;
  out.draw(s.engine);
  // The stripe starts 10 to 20 px right of the centre, so a counter-clockwise quarter turn puts it
  // at y 90 to 100; clockwise would put it below.
  EXPECT_TRUE(isRed(out.at(45, 80 + 16)));  // the right edge now points up
  EXPECT_TRUE(isBackground(out.at(45 + 16, 80)));
}

TEST(Pixels, UiDrawsOverTheWorld) {
  Scene s;
  auto& ball = s.sprite("ball", Image(40, 40, Color{1, 0, 0}));
  // Even the "UI" layer with a high order must not lift a world sprite above the canvas.
  ball.sortingLayer = "UI";
  ball.sortingOrder = 1000;
  auto& button = s.engine.createObject("Button", s.canvas);
  auto& img = button.addComponent<engine::UIImage>();
  img.color = Color{0, 1, 0};
  img.size = {20, 20};  // 20 canvas units = 3.3 px here
  s.frame();
  Offscreen out;
  out.draw(s.engine);
  EXPECT_TRUE(isGreen(out.at(45, 80)));
  // Past the small image the ball still shows, so the green pixel really lay over it.
  EXPECT_TRUE(isRed(out.at(45 + 10, 80)));
}

// The blue background and a black outline have no red, so they add nothing to the count.
int brightPixels(const Offscreen& out) {
  int n = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (out.at(x, y).r > 128) ++n;
  return n;
}

TEST(Pixels, TextRendersInWorldAndUi) {
  Scene s;
  auto& label = s.engine.createObject("Label");
  auto& t = label.addComponent<engine::TextRenderer>();
  t.text = "12";
  t.height = 0.5f;
  s.frame();
  Offscreen out;
  out.draw(s.engine);
  int world = brightPixels(out);
  EXPECT_GT(world, 20);

  auto& ui = s.engine.createObject("Title", s.canvas);
  auto& text = ui.addComponent<engine::UIText>("Level");
  text.size = {500, 100};
  text.fontSize = 80;
  text.bold = true;
  text.outline = Color::black();
  // 300 canvas units are 50 px here, which keeps the title clear of the world label at the centre.
  ui.transform().setLocalPosition({0, 300});
  s.frame();
  out.draw(s.engine);
  EXPECT_GT(brightPixels(out), world + 20);
  // The same Offscreen drew both strings, so its text cache holds at least these two.
  EXPECT_GE(out.scene.cachedTexts(), 2u);
}

// Starts inside out, so the first bright pixel sets all four sides; if none is found, right stays
// -1.
struct Extent {
  int left = kW, right = -1, bottom = kH, top = -1;
};

Extent brightExtent(const Offscreen& out) {
  Extent e;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (out.at(x, y).r > 128)
        e = {std::min(e.left, x), std::max(e.right, x), std::min(e.bottom, y), std::max(e.top, y)};
  return e;
}

TEST(Pixels, AWrappedTextBreaksIntoLinesInsideItsWidth) {
  auto draw = [](bool wrap) {
    Scene s;
    auto& ui = s.engine.createObject("Help", s.canvas);
    auto& text = ui.addComponent<engine::UIText>("aim and let go to shoot");
    text.wrap = wrap;
    text.fontSize = 60;
    // Unwrapped, the same text in a box wide enough for one line (a box too narrow breaks it too).
    text.size = wrap ? engine::Vec2{360, 600} : engine::Vec2{2000, 600};
    s.frame();
    Offscreen out;
    out.draw(s.engine);
    return brightExtent(out);
  };
  Extent line = draw(false), wrapped = draw(true);
  // An empty extent has a width of -1 - 90 = -91, which would pass the "narrower" check below
  // without any text drawn.
  ASSERT_GE(line.right, 0);
  ASSERT_GE(wrapped.right, 0);
  EXPECT_LT(wrapped.right - wrapped.left, line.right - line.left);
  EXPECT_GT(wrapped.top - wrapped.bottom, 2 * (line.top - line.bottom)) << "three lines or more";
  // Turns the box width into pixels: 360 units at 1/6 px each is 60, plus 2 px of tolerance.
  float pixelsPerUnit = engine::Canvas::scaleFor({kW, kH});
  EXPECT_LE(wrapped.right - wrapped.left, 360 * pixelsPerUnit + 2) << "no line wider than its box";
}

TEST(Pixels, SavePngWritesAFile) {
  Scene s;
  s.sprite("ball", engine::disc(40, Color{1, 0, 0}));
  s.frame();
  Offscreen out;
  out.draw(s.engine);
  auto path = std::filesystem::temp_directory_path() / "hexpop_render_test.png";
  // Stops the test on failure, since file_size throws when the file does not exist.
  ASSERT_TRUE(engine::sdl::savePng(out.renderer, kW, kH, path.string()));
  EXPECT_GT(std::filesystem::file_size(path), 100u);
  std::filesystem::remove(path);
}

}  // namespace
