#include "game_fixture.h"

TEST_F(GameScene, RendersAScreenshotWhenAsked) {
  const char* path = std::getenv("HEXPOP_GAME_SCREENSHOT");
  if (!path) GTEST_SKIP() << "set HEXPOP_GAME_SCREENSHOT to a PNG path";
  const char* level = std::getenv("HEXPOP_GAME_LEVEL");
  load("", level ? std::atoi(level) : 1);
  frames(120);
  // Optionally dismiss the pre-level popup to see the field in play.
  if (std::getenv("HEXPOP_GAME_PLAY") && GamePlay::Instance->GameStatus() == GameState::PreTutorial)
    popup("PreTutorial")->getComponent<PreTutorial>()->Stop();
  frames(180);
  engine::headless::HeadlessSettings settings;
  settings.fontDir = std::string(HEXPOP_ASSET_DIR) + "/fonts";
  EXPECT_TRUE(engine::headless::saveScreenshot(*engine_, settings, path));
}
