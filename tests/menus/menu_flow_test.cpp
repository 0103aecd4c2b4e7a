/*
 * Plays the menu, map and game scenes with a player's taps, drags and back key, then checks the
 * popups shown, the scene reached and the lives, gems and level chosen. Lives and gems exist
 * twice, as InitScript statics and as store values, and the tests follow both copies. Starting
 * values go into the store before load, because the scene takes them up as it loads. A win is
 * forced through GamePlay once untilPlaying has brought the level to its playing state, so no ball
 * has to be shot.
 */
#include "game/mainscript.h"
#include "level/LevelData.h"
#include "support/menus_scene.h"

#include "engine/ui/ui_text.h"

namespace {

std::string textOf(engine::GameObject* o) {
  auto* t = o ? o->getComponentInChildren<engine::UIText>(true) : nullptr;
  return t ? t->text : "<none>";
}

// Nothing is seeded here, so the numbers are what a first start writes by itself.
TEST_F(Menus, AFreshInstallHasFiveLivesHundredGemsThreeOfEachBoostAndSoundOn) {
  load("menu");
  EXPECT_EQ(InitScript::Lifes, 5);
  EXPECT_EQ(InitScript::Gems, 100);
  for (const char* key : {"FiveBallsBoost", "ColorBallBoost", "FireBallBoost"})
    EXPECT_EQ(store.getInt(key), 3) << key;
  EXPECT_EQ(store.getInt("Music"), 1);
  EXPECT_EQ(store.getInt("Sound"), 1);
  EXPECT_EQ(store.getInt("Lauched"), 1);
  EXPECT_EQ(textOf(ui("Wallet/Lives/LivesPanel/Lifes")), "5");
  EXPECT_EQ(textOf(ui("Wallet/Lives/LivesPanel/Timer")), "FULL");
  EXPECT_EQ(textOf(ui("Wallet/GemsBox/GemsPanel/Gems")), "100");
}

TEST_F(Menus, PlayingALevelFromThePlayPopupCostsALifeAndAWinGivesItBack) {
  load("menu");
  tap("PlayMain");
  EXPECT_EQ(scene(), "map");
  chooseLevel(2);
  EXPECT_EQ(store.getInt("OpenLevel"), 2);
  ASSERT_TRUE(shown("MenuPlay"));
  EXPECT_EQ(textOf(ui("MenuPlay/Panel/Level1")), "Level: 2");
  chooseLevel(3);  // the popup is open: a second choice changes nothing
  EXPECT_EQ(store.getInt("OpenLevel"), 2);
  touch("MenuPlay/Panel/Play");
  EXPECT_EQ(scene(), "game");
  // The life goes when Play is pressed, before the level is playable: 5 becomes 4 in the static
  // and in the store alike.
  EXPECT_EQ(InitScript::Lifes, 4);
  EXPECT_EQ(store.getInt("Lifes"), 4);
  untilPlaying();
  GamePlay::Instance->setGameStatus(GameState::Win);
  frames(1);
  EXPECT_EQ(InitScript::Lifes, 5);
  EXPECT_EQ(store.getInt("Lifes"), 5);
}

TEST_F(Menus, NoLifeLeftOpensTheLifeShopInsteadOfTheLevel) {
  // Marks the first start as done, so the seeded 0 lives and 3 gems stand instead of the first
  // start's 5 and 100.
  store.setInt("Lauched", 1);
  store.setInt("Lifes", 0);
  store.setInt("Gems", 3);
  load("map");
  chooseLevel(1);
  tap("MenuPlay/Panel/Play");
  EXPECT_EQ(scene(), "map");
  ASSERT_TRUE(shown("LiveShop"));
  tap("LiveShop/Panel/Buy/Refill");  // 15 gems, only 3 to spend
  // A refill that cannot be paid leads on to the gem shop and takes nothing. The life shop stays
  // open beneath it, which is why Refill can be tapped again below.
  EXPECT_TRUE(shown("GemsShop"));
  EXPECT_EQ(InitScript::Gems, 3);
  EXPECT_EQ(InitScript::Lifes, 0);
  EXPECT_FALSE(shown("GemsShop/Panel/FreeGems"))
      << "no video ready, none offered; the shop can still be closed";
  tap("GemsShop/Panel/Close");
  EXPECT_FALSE(shown("GemsShop"));
  // No load follows, so the store and the static are both set by hand. The refill then costs 15:
  // 40 - 15 leaves 25.
  store.setInt("Gems", 40);
  InitScript::Gems = 40;
  tap("LiveShop/Panel/Buy/Refill");
  EXPECT_EQ(InitScript::Lifes, 5);
  EXPECT_EQ(store.getInt("Gems"), 25);
  EXPECT_FALSE(shown("LiveShop"));
}

TEST_F(Menus, TheBackKeyOpensTheQuitConfirmationOnEveryScreen) {
  for (const char* name : {"menu", "map", "game"}) {
    load(name);
    if (std::string(name) == "game") untilPlaying();
    back();
    EXPECT_TRUE(shown("ExitGame")) << name;
    // Only the level has a play state to hold.
    if (std::string(name) == "game") {
      EXPECT_EQ(state(), GameState::Pause);
    }
    back();
    EXPECT_FALSE(shown("ExitGame")) << name << ": a second press closes it";
  }
  load("menu");
  back();
  // The button only files a request with the platform, so the test process goes on and can read
  // it.
  tap("ExitGame/Panel/Quit");
  EXPECT_TRUE(platform.quit.isQuitRequested());
}

TEST_F(Menus, LeavingALevelFromTheQuitDialogGoesToTheMap) {
  load("game");
  untilPlaying();
  back();
  tap("ExitGame/Panel/Stay");
  EXPECT_FALSE(shown("ExitGame"));
  // Play does not resume in the same frame, so the state gets up to 120 frames, two seconds, to
  // return.
  EXPECT_TRUE(runUntil([&] { return state() == GameState::Playing; }, 120)) << "play resumes";
  back();
  tap("ExitGame/Panel/Leave");
  EXPECT_EQ(scene(), "map");
}

// Only a life the play popup took goes back: a level started another way (the command line, a
// replay) gives none when won, and the popup's life goes back once, also over a second play.
TEST_F(Menus, OnlyALifeTheLevelTookGoesBack) {
  store.setInt("Lauched", 1);
  // The count runs 3, 3 after the unpaid win, 2 after Play, 3 after the paid win and 3 after the
  // replay. A life given back wrongly would show as 4.
  store.setInt("Lifes", 3);
  const auto win = [&] {
    untilPlaying();
    GamePlay::Instance->setGameStatus(GameState::Win);
    frames(1);
  };
  load("game");  // as --level does
  win();
  EXPECT_EQ(InitScript::Lifes, 3) << "a win gives back no life that was never spent";
  load("map");
  chooseLevel(1);
  touch("MenuPlay/Panel/Play");
  EXPECT_EQ(InitScript::Lifes, 2);
  win();
  EXPECT_EQ(InitScript::Lifes, 3) << "the popup's life goes back";
  load("game");  // played again without the popup
  win();
  EXPECT_EQ(InitScript::Lifes, 3) << "and only once";
  EXPECT_EQ(store.getInt("Lifes"), 3);
}

TEST_F(Menus, ALevelNamedOnTheCommandLineLeavesTheMapsChoiceAlone) {
  store.setInt("OpenLevel", 4);
  // Must come before the load: the level named here, 3, is then played in place of the stored 4,
  // which stays untouched.
  registerGameScene(*e, {3, ""});
  load("game");
  EXPECT_EQ(mainscript::Instance->currentLevel, 3);
  EXPECT_EQ(store.getInt("OpenLevel"), 4);
  // Once the player chooses on the map, that choice is played.
  load("map");
  // The choice on the map ends the hold of the registered level: 5 is played, neither 3 nor 4.
  chooseLevel(5);
  tap("MenuPlay/Panel/Play");
  EXPECT_EQ(mainscript::Instance->currentLevel, 5);
}

TEST_F(Menus, AnOwnLevelFileStoresNothingUnderAShippedLevelsKeys) {
  // The file is a shipped level's own, so a result stored by mistake would most likely land under
  // level 1's keys, the ones checked below.
  std::string file = std::string(HEXPOP_ASSET_DIR) + "/Levels/1.txt";
  registerGameScene(*e, {0, file, false});
  load("game");
  untilPlaying();
  mainscript::setScore(100000);
  LevelData::LimitAmount(0);
  GamePlay::Instance->setGameStatus(GameState::Win);
  // The keys are looked up only after the winning sequence has reached its last popup; checked
  // earlier, their absence would prove little.
  ASSERT_TRUE(runUntil([&] { return shown("MenuComplete"); }, 60 * 30));
  EXPECT_FALSE(store.has("Level.001.StarsCount"));
  EXPECT_FALSE(store.has("Score1"));
}

}  // namespace

TEST_F(Menus, TheMapsPlayPopupAndTheReadyPopupSayTheSameGoalForEveryMode) {
  // The first three levels take the three modes in turn.
  const struct {
    int level;
    ModeGame mode;
    const char* goal;
  } cases[] = {
      {1, ModeGame::Vertical, "Free six stars from the top row"},
      {2, ModeGame::Animals, "Free every bear cub"},
      {3, ModeGame::Rounded, "Free the golden ball in the middle"},
  };
  // Unlike the helper above, this one takes a path and reads the text on that very object, not on
  // its children.
  auto textOf = [&](std::string_view path) {
    engine::GameObject* o = ui(path);
    auto* text = o ? o->getComponent<engine::UIText>() : nullptr;
    return text ? text->text : std::string("(none)");
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // Gives each earlier level one star, as if the player had come this far. Level 3 writes
    // Level.001.StarsCount and Level.002.StarsCount, level 1 writes none. The number is padded to
    // three digits to match the game's keys.
    for (int won = 1; won < c.level; ++won) store.setInt(fmt::format("Level.{:03}.StarsCount", won), 1);
    load("map");
    chooseLevel(c.level);
    ASSERT_TRUE(shown("MenuPlay"));
    EXPECT_EQ(textOf("MenuPlay/Panel/TargetDescription"), c.goal);
    frames(30);  // the popup grows in
    tap("MenuPlay/Panel/Play");
    ASSERT_EQ(scene(), "game");
    // Ties the table to the level files: if a shipped level changed its mode, the goal texts below
    // would be compared for the wrong mode.
    ASSERT_EQ(LevelData::mode, c.mode);
    ASSERT_TRUE(runUntil([&] { return shown("PreTutorial"); }));
    EXPECT_EQ(textOf("PreTutorial/Text"), c.goal);
  }
}

// A drag that starts on an open popup's shade belongs to the popup: the map under it neither
// scrolls nor glides on after the release. Without the popup the same drag scrolls.
TEST_F(Menus, ADragOnAnOpenPopupLeavesTheMapWhereItWas) {
  load("menu");
  tap("PlayMain");
  ASSERT_EQ(scene(), "map");
  const engine::Vec2 screen = e->screenSize();
  const engine::Camera* cam = engine::Camera::main(*e);
  // Twenty steps of a fortieth of the height carry the pointer half a screen: a start at 0.95 ends
  // at 0.45, one at 0.1 ends at 0.6. A frame runs after each step, so the scene sees a moving
  // pointer and not one jump.
  auto drag = [&](engine::Vec2 from, bool finger) {
    // Towards the middle, so the pointer stays on the screen (and on the popup's shade).
    const engine::Vec2 step{0, (from.y > screen.y / 2 ? -screen.y : screen.y) / 40};
    if (finger) {
      e->input().touchEvent(1, engine::TouchPhase::Began, from);
    } else {
      // The mouse has to be at the start point before the button goes down; a touch brings its
      // position along.
      e->input().pointerMoved(from);
      e->input().buttonPressed(0, from);
    }
    frames(1);
    for (int i = 1; i <= 20; ++i) {
      if (finger)
        e->input().touchEvent(1, engine::TouchPhase::Moved, from + step * static_cast<float>(i));
      else
        e->input().pointerMoved(from + step * static_cast<float>(i));
      frames(1);
    }
    if (finger)
      e->input().touchEvent(1, engine::TouchPhase::Ended, from + step * 20.0f);
    else
      e->input().buttonReleased(0, from + step * 20.0f);
    frames(60);  // the glide after a flick has ended by then
  };
  const engine::Vec2 nearTop{screen.x / 2, screen.y * 0.95f}, nearBottom{screen.x / 2, screen.y * 0.1f};

  drag(nearTop, false);
  const engine::Vec2 scrolled = cam->transform().position();
  // Without this check the test could pass on a map that never scrolls, since the later positions
  // would be equal anyway.
  ASSERT_NE(scrolled.y, 0) << "a drag on the bare map scrolls it";

  chooseLevel(1);
  ASSERT_TRUE(shown("MenuPlay"));
  // The two starts drag in opposite directions, so a map resting at one end of its range cannot
  // hide a scroll. Each is done with the mouse and with a finger, which enter through different
  // input calls.
  for (engine::Vec2 from : {nearTop, nearBottom})
    for (bool finger : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << "from y " << from.y << (finger ? " with a finger" : " with the mouse"));
      drag(from, finger);
      EXPECT_EQ(cam->transform().position(), scrolled);
      EXPECT_TRUE(shown("MenuPlay"));
    }
}
