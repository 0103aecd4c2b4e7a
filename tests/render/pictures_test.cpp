#include "art/pictures.h"

#include "art/svg_writer.h"
#include "platform/log_capture.h"
#include "widgets/pictures.h"

#include "engine/art/svg.h"
#include "engine/engine.h"
#include "engine/render/picture_library.h"
#include "engine/sdl/svg_rasterizer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using engine::Color;
using engine::Image;
using engine::PictureLibrary;
using engine::PictureSource;

// Each colour channel must be closer than the tolerance; alpha is not compared.
bool near(Color a, uint32_t rgb, float tolerance = 0.06f) {
  Color b = Color::fromHex(rgb);
  return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
         std::abs(a.b - b.b) < tolerance;
}

// A red-to-blue user-space gradient over the whole picture.
std::string gradientSvg(int w, int h) {
  namespace svg = art::svg;
  return svg::document(
      w, h,
      "<defs>" + svg::linearGradient("g", 0, 0, 0, static_cast<float>(h), {{0, 0xff0000}, {1, 0x0000ff}}) +
          "</defs>" + svg::rect(0, 0, static_cast<float>(w), static_cast<float>(h), 0, "url(#g)"));
}

class Pictures : public ::testing::Test {
 protected:
  void SetUp() override { engine::sdl::installSvgRasterizer(); }
};

TEST_F(Pictures, SvgGradientsInUserSpaceRenderAtTheAskedSize) {
  struct Case {
    int w, h;
  };
  for (Case c : {Case{40, 80}, Case{120, 30}}) {
    Image image = engine::rasterizeSvg(gradientSvg(c.w, c.h), c.w, c.h);
    ASSERT_EQ(image.width(), c.w);
    ASSERT_EQ(image.height(), c.h);
    // Sampled one row in from the edge, where the gradient has already moved on: at height 30 the
    // middle of row 1 is 1.5 / 30 = 5 % of the way to blue. Hence the wider tolerance.
    EXPECT_TRUE(near(image.pixel(c.w / 2, 1), 0xff0000, 0.1f)) << c.w;
    EXPECT_TRUE(near(image.pixel(c.w / 2, c.h - 2), 0x0000ff, 0.1f)) << c.w;
  }
  // A drawing of other proportions is fitted and centred, never stretched or cut.
  Image fitted = engine::rasterizeSvg(gradientSvg(10, 10), 60, 20);
  // The 10×10 drawing is scaled by 2 to 20×20 and covers x from 20 to 40, so column 2 is empty
  // margin and column 30 is inside.
  ASSERT_EQ(fitted.width(), 60);
  EXPECT_EQ(fitted.pixel(2, 10).a, 0.0f);
  EXPECT_GT(fitted.pixel(30, 10).a, 0.9f);
  EXPECT_TRUE(engine::rasterizeSvg("<svg this is not", 20, 20).empty());
}

TEST_F(Pictures, MissingOrBrokenPicturesGiveOneLogLineAndAStandIn) {
  // The process id keeps test runs at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("hexpop_pictures_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "art");
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the library reads it.
  std::ofstream(dir / "art" / "broken.svg") << "<svg xmlns='http://www.w3.org/2000/svg' <<<";
  engine::Engine e;
  e.resources().setAssetDir(dir.string());
  auto& library = e.service<PictureLibrary>();
  library.define("test_missing_file", PictureSource::file("art/nothing_here.svg"));
  library.define("test_broken_file", PictureSource::file("art/broken.svg"));
  for (const char* name : {"test_missing_file", "test_broken_file", "test_never_defined"}) {
    // A new capture for each name, so the count below belongs to that name alone.
    engine::LogCapture log;
    // The repeated 16 and the new size 32 must both stay silent: the log line comes once per name,
    // not per call or size.
    for (int size : {16, 16, 32}) {
      engine::SpritePtr sprite = library.get(e, name, size, size);
      ASSERT_TRUE(sprite && sprite->hasPixels());
      EXPECT_EQ(sprite->pixelWidth(), size);
      EXPECT_GT(sprite->pixels().pixel(size / 2, size / 2).a, 0.3f) << name;  // something plain is shown
    }
    EXPECT_EQ(log.lines.size(), 1u) << name;
  }
  std::filesystem::remove_all(dir);
}

TEST_F(Pictures, EachSizeIsDrawnOnceAndWorldPicturesFollowTheScreen) {
  engine::Engine e;
  auto& library = e.service<PictureLibrary>();
  int paints = 0;
  library.define("test_counted", PictureSource::painted([&](int w, int h) {
                   ++paints;
                   return Image(w, h, Color::white());
                 }));
  struct Case {
    float screenHeight;
    // Rounded up: 960 / 14 = 68.6 gives 69, and 1920 / 14 = 137.1 gives 138.
    int expectedPx;  // one world unit at a 7-unit half-height
  };
  for (Case c : {Case{960, 69}, Case{1920, 138}, Case{960, 69}}) {
    e.setScreenSize({c.screenHeight * 9 / 16, c.screenHeight});
    engine::SpritePtr a = library.world(e, "test_counted", {1, 0.5f});
    engine::SpritePtr b = library.world(e, "test_counted", {1, 0.5f});
    EXPECT_EQ(a, b);
    a->pixels();  // drawn when first shown
    EXPECT_EQ(a->pixelWidth(), c.expectedPx);
    // The world size stays as asked although the pixel count was rounded.
    EXPECT_NEAR(a->worldSize().x, 1.0f, 1e-4f);
  }
  // Three rounds with two requests each, but only two sizes: the return to 960 finds the 69 px
  // picture still there.
  EXPECT_EQ(paints, 2);
  // A canvas picture comes back at its canvas size.
  e.setScreenSize({1080, 1920});
  engine::SpritePtr button = library.ui(e, "test_counted", {200, 72});
  // The 1920 px screen has 2 px per canvas unit, so 200 units are 400 px.
  EXPECT_EQ(button->pixelWidth(), 400);
  EXPECT_NEAR(button->worldSize().x * 100, 200, 0.01f);
}

TEST_F(Pictures, EveryCataloguedPictureDrawsWithoutAStandIn) {
  engine::Engine e;
  e.setScreenSize({270, 480});
  engine::LogCapture log;
  for (const art::NamedPicture& p : art::pictureCatalogue()) {
    engine::SpritePtr sprite = widgets::uiPicture(e, p.name, {64 * p.aspect, 64});
    ASSERT_TRUE(sprite) << p.name;
    // One clearly visible pixel is enough; the loops stop at the first.
    bool drawn = false;
    const Image& image = sprite->pixels();
    for (int y = 0; y < image.height() && !drawn; ++y)
      for (int x = 0; x < image.width() && !drawn; ++x) drawn = image.pixel(x, y).a > 0.25f;
    EXPECT_TRUE(drawn) << p.name;
  }
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

}  // namespace
