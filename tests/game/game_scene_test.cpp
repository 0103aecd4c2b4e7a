/*
 * Draws whole frames of the game scene through the headless backend. One test writes a picture for
 * a person to look at and runs only when an environment variable names the output path. The other
 * draws a frame with the SVG rasterizer installed and then compares each picture's pixels with the
 * size its sprite reports.
 */
#include "support/game_scene.h"

#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sdl/svg_rasterizer.h"

TEST_F(GameScene, RendersAScreenshotWhenAsked) {
  const char* path = std::getenv("HEXPOP_GAME_SCREENSHOT");
  if (!path) GTEST_SKIP() << "set HEXPOP_GAME_SCREENSHOT to a PNG path";
  const char* level = std::getenv("HEXPOP_GAME_LEVEL");
  load("", level ? std::atoi(level) : 1);
  frames(120);
  // Optionally dismiss the pre-level popup to see the field in play.
  if (std::getenv("HEXPOP_GAME_PLAY") && GamePlay::is(GameState::PreTutorial))
    popup("PreTutorial")->getComponent<PreTutorial>()->Stop();
  frames(180);
  EXPECT_TRUE(engine::headless::saveScreenshot(e, std::string(HEXPOP_ASSET_DIR) + "/fonts", path));
}

TEST_F(GameScene, EveryPictureIsDrawnAtTheSizeItPromised) {
  // The frame, the launcher and the ribbons are SVG files, drawn as the game draws them.
  engine::sdl::installSvgRasterizer();
  load("", 1);
  frames(2);
  e.setWindowSize({270, 480});
  ASSERT_TRUE(engine::headless::saveScreenshot(e, std::string(HEXPOP_ASSET_DIR) + "/fonts",
                                               (dir / "shot.png").string()));
  auto& lib = e.service<engine::SpriteLibrary>();
  auto* scene = e.find("Background")->getComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(scene && scene->sprite);
  EXPECT_TRUE(scene->sprite->drawn()) << "the frame shown drew its mode's scene";
  int lines = 0;
  // Installed after the screenshot, so lines logged while loading are not counted, only those from
  // the loop below.
  engine::log::ScopedSink count([&](auto, auto, auto) { ++lines; });
  for (const std::string& name : lib.names()) {
    engine::SpritePtr s = lib.get(name);
    // Read before pixels() is called, so a size that changes when the pixels are made shows as a
    // mismatch.
    int w = s->pixelWidth(), h = s->pixelHeight();
    EXPECT_EQ(s->pixels().width(), w) << name;
    EXPECT_EQ(s->pixels().height(), h) << name;
  }
  EXPECT_EQ(lines, 0) << "every picture keeps the size it promised";
}
