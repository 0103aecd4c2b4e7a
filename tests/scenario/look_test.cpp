/*
 * Checks what the player sees: the launcher arrow's angle, each mode's backdrop and the praise
 * ribbon. Each test loads a level from text, looks up scene objects after that load, then reads
 * their transforms, sprites or text, running frames where something must move first.
 */
#include "support/played_scene.h"
#include "ui/LauncherAim.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_text.h"

#include <set>

namespace {

using Look = PlayedScene;

TEST_F(Look, TheLauncherPointerTurnsToTheAimAndStaysAfterTheShotWithEitherAim) {
  for (bool precise : {false, true}) {
    SCOPED_TRACE(precise ? "precise aim" : "plain aim");
    load(verticalLevel(" 2 2 2 2 2 2 2 2 2 2 2\n"));
    setPreciseAim(e, precise);
    engine::GameObject* arrow = e.find("LauncherArrow");
    ASSERT_TRUE(arrow && arrow->getComponent<LauncherAim>());
    EXPECT_NEAR(arrow->transform().rotation(), 0, 1);
    struct Case {
      // Measured from the launcher ball at (0, -4.6): (-3, -1.6) lies 3 left and 3 up, so 45;
      // (-3.9, -4.0) rises 0.6 over 3.9, about 9 degrees above the horizontal, so 75 is expected.
      engine::Vec2 aim;
      float degrees;  // counter-clockwise from straight up
    };
    // The last is flatter than the shallowest shot (15 degrees above the horizontal): raised to it.
    for (Case c : {Case{{-3, -1.6f}, 45}, Case{{3, -1.6f}, -45}, Case{{-3.9f, -4.0f}, 75}}) {
      SCOPED_TRACE(c.degrees);
      pressAt(c.aim);
      frames(30);
      EXPECT_NEAR(arrow->transform().rotation(), c.degrees, 4);
      e.input().buttonReleased(0, toScreen(c.aim));
      // The second angle check must read what the finished shot leaves behind, not the held aim.
      ASSERT_TRUE(settle());
      EXPECT_NEAR(arrow->transform().rotation(), c.degrees, 4);
    }
  }
}

TEST_F(Look, EachModeHasItsOwnScene) {
  struct Case {
    std::string level;
    const char* scene;
  };
  const Case cases[] = {
      {verticalLevel(" 2 2 2\n"), "bg_vertical"},
      {"MODE 1\nSIZE 11/70\nLIMIT 0/20\nCOLOR LIMIT 3\nSTARS 1/2/3\n2 2 2 7 2 2 2\n", "bg_animals"},
      {"MODE 2\nSIZE 11/70\nLIMIT 0/20\nCOLOR LIMIT 3\nSTARS 1/2/3\n\n\n\n\n 2 2 2\n2 7 2\n 2 2 2\n",
       "bg_rounded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    load(c.level);
    auto* backdrop = e.find("Background")->getComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(backdrop && backdrop->sprite);
    EXPECT_EQ(backdrop->sprite->name, c.scene);
  }
}

TEST_F(Look, ThePraiseRibbonSaysItsWord) {
  load(verticalLevel(" 2 2 2 2 2 2 2 2 2 2 2\n"));
  engine::GameObject* banner = ms().perfect.get();
  ASSERT_TRUE(banner);
  std::set<float> sizes;
  for (int i = 0; i < 6; ++i) {
    banner->setActive(true);
    auto* word = banner->getComponentInChildren<engine::UIText>();
    ASSERT_TRUE(word);
    EXPECT_TRUE(word->text == "Good!" || word->text == "Perfect!" || word->text == "Wonderful!")
        << word->text;
    // Nothing here hides the ribbon, so it must switch itself off within these 130 frames; the
    // next pass then activates it afresh.
    for (int f = 0; f < 130; ++f) {
      frames(1);
      // Exact scales are gathered across all six showings, so repeated steps count once while
      // smooth growth would overrun the limit.
      if (banner->activeSelf()) sizes.insert(banner->transform().localScale().x);
    }
    EXPECT_FALSE(banner->activeSelf());
  }
  // Its word is drawn (and kept) for each size the ribbon grows through: a few, not one a frame.
  EXPECT_LE(sizes.size(), 5u);
}

}  // namespace
