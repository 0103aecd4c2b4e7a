#include "scenes/scene_music.h"
#include "support/menus_scene.h"

#include "engine/headless/headless_backend.h"
#include "engine/render/sprite_library.h"
#include "engine/sdl/svg_rasterizer.h"

// The start screen and the map must show at once: the music and the help pages, the two big
// things they hold, are made only when something needs them.
TEST_F(Menus, TheStartScreenAndTheMapShowBeforeTheMusicOrAHelpPageIsMade) {
  engine::sdl::installSvgRasterizer();
  for (const char* name : {"menu", "map"}) {
    SCOPED_TRACE(name);
    load(name);
    ASSERT_TRUE(engine::headless::saveScreenshot(*e, std::string(HEXPOP_ASSET_DIR) + "/fonts",
                                                 (dir / "first.png").string()));
    EXPECT_FALSE(scenes::musicClip().ready()) << "the music was made before the first frame";
    auto& lib = e->service<engine::SpriteLibrary>();
    for (const std::string& picture : lib.names()) {
      if (picture.starts_with("ui/tutorial_")) {
        EXPECT_FALSE(lib.get(picture)->drawn()) << picture << " was drawn before it was shown";
      }
    }
  }
  // A help page shown is drawn then, at the size it promised.
  engine::SpritePtr page = e->service<engine::SpriteLibrary>().get("ui/tutorial_0");
  if (!page) page = e->service<engine::SpriteLibrary>().get("ui/tutorial_0_symbol");
  ASSERT_TRUE(page) << "the map holds the help pages";
  const int w = page->pixelWidth(), h = page->pixelHeight();
  EXPECT_EQ(page->pixels().width(), w);
  EXPECT_EQ(page->pixels().height(), h);
  EXPECT_TRUE(page->drawn());
}
