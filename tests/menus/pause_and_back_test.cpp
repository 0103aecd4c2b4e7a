/*
 * Checks how popups are left and what becomes of the scene behind them. The pause panel test walks
 * through its buttons and the back key, with the level held until the last popup is gone. A
 * parameterised test then opens popups directly and presses back, while a scan of each scene's
 * objects finds the dimming popups and follows their BackKey to a working button. The last test
 * compares the dimmed areas of two map popups.
 */
#include "game/mainscript.h"
#include "support/menus_scene.h"
#include "widgets/BackKey.h"

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

#include <string>
#include <vector>

namespace {

// Reads only the object itself, not its children. A missing object or text gives an empty string,
// which fails against the labels expected here.
std::string textOf(engine::GameObject* o) {
  auto* t = o ? o->getComponent<engine::UIText>() : nullptr;
  return t ? t->text : "";
}

TEST_F(Menus, ThePausePanelShowsTheLevelAndScoreHoldsThePlayAndResumes) {
  load("game");
  untilPlaying();
  mainscript::setScore(1230);
  tap("Settings/settingBtn");
  ASSERT_TRUE(shown("MenuSettings"));
  EXPECT_EQ(state(), GameState::Pause);
  EXPECT_EQ(textOf(ui("MenuSettings/Panel/LevelTextPause")), "Level: 1");
  EXPECT_EQ(textOf(ui("MenuSettings/Panel/Scor")), "1230");
  // As long as the resume checks below allow for play to return, so a level that resumed by itself
  // behind the panel would be caught.
  frames(120);
  EXPECT_EQ(state(), GameState::Pause) << "the level waits";

  back();
  EXPECT_FALSE(shown("MenuSettings")) << "the back key closes the topmost popup";
  EXPECT_TRUE(runUntil([&] { return state() == GameState::Playing; }, 120)) << "and play resumes";
  tap("Settings/settingBtn");
  ASSERT_TRUE(shown("MenuSettings"));
  tap("MenuSettings/Panel/SoundOff");
  // The switch writes to the store at once, without waiting for the panel to close.
  EXPECT_EQ(store.getInt("Sound"), 0);
  EXPECT_TRUE(shown("MenuSettings/Panel/SoundOff/Off"));
  tap("MenuSettings/Panel/Resume");
  EXPECT_FALSE(shown("MenuSettings"));
  EXPECT_TRUE(runUntil([&] { return state() == GameState::Playing; }, 120));

  tap("Settings/settingBtn");
  tap("MenuSettings/Panel/Close");
  EXPECT_TRUE(runUntil([&] { return state() == GameState::Playing; }, 120)) << "the cross resumes too";
  // Read before leaving is tried: neither Stay, the back key nor Leave may change it.
  int lives = InitScript::Lifes;
  tap("Settings/settingBtn");
  tap("MenuSettings/Panel/Map");
  ASSERT_TRUE(shown("ExitGame")) << "leaving asks first, as the back key does";
  EXPECT_EQ(scene(), "game");
  EXPECT_TRUE(shown("MenuSettings")) << "the question stands over the panel";
  tap("ExitGame/Panel/Stay");
  EXPECT_FALSE(shown("ExitGame"));
  EXPECT_TRUE(shown("MenuSettings")) << "staying comes back to the panel";
  frames(30);
  EXPECT_EQ(state(), GameState::Pause) << "and the level still waits";
  // The second round answers with the back key, which acts as Stay does: it takes away the
  // question and leaves the panel beneath.
  tap("MenuSettings/Panel/Map");
  back();
  EXPECT_FALSE(shown("ExitGame")) << "the back key answers the question first";
  EXPECT_TRUE(shown("MenuSettings"));
  tap("MenuSettings/Panel/Map");
  tap("ExitGame/Panel/Leave");
  frames(2);
  EXPECT_EQ(scene(), "map");
  EXPECT_EQ(InitScript::Lifes, lives) << "the life paid for the level stays spent, none more";
}

TEST_F(Menus, TheGiftLineShowsForFiveSecondsAndTheMapsBackKeyStillAsksBeforeQuitting) {
  store.setInt("OpenLevel", 177);
  load("map");
  ASSERT_TRUE(shown("HideCoinText/CoinText"));
  EXPECT_EQ(textOf(ui("HideCoinText/CoinText/Text")), "+100 gems: a gift for level 177!");
  // The 100 gems of a first start plus the gift of 100.
  EXPECT_EQ(InitScript::Gems, 200);
  // Five seconds at 60 frames each, and ten frames to spare.
  frames(5 * 60 + 10);
  EXPECT_FALSE(shown("HideCoinText/CoinText"));
  // The gift line must not have taken over the back key: the press still has to reach the quit
  // question.
  back();
  EXPECT_EQ(scene(), "map");
  EXPECT_TRUE(shown("ExitGame"));
}

// Every popup a scene builds, shown, then left with the back key: it closes (or leads to the next
// screen), and the scene is never left with nothing to press.
struct PopupCase {
  const char* scene;
  const char* popup;
  const char* after;  ///< the scene the back key leads to
};

class BackKeyOnEveryPopup : public Menus, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(BackKeyOnEveryPopup, LeavesItTheWayItsOwnButtonDoes) {
  const PopupCase& c = GetParam();
  InitScript::Lifes = 3;  // so the life shop opens
  load(c.scene);
  if (std::string(c.scene) == "game") untilPlaying();
  ASSERT_TRUE(ui(c.popup)) << c.popup;
  // Switched on directly, so popups that normally need a won or lost level can be tested without
  // playing one.
  ui(c.popup)->setActive(true);
  frames(30);
  ASSERT_TRUE(shown(c.popup));
  back();
  frames(2);
  EXPECT_EQ(scene(), c.after);
  // After a change of scene the name would be looked up in the new scene, which may have a popup
  // called the same, so closing is checked only where the scene stayed.
  if (scene() == c.scene) {
    EXPECT_FALSE(shown(c.popup)) << c.popup;
  }
  // Closing a popup in the level has to bring play back; MenuPreGameOver is left out because play
  // is not expected to return from it.
  if (scene() == "game" && std::string(c.popup) != "MenuPreGameOver") {
    EXPECT_TRUE(runUntil([&] { return state() == GameState::Playing; }, 120)) << c.popup;
  }
}

// The last two cases lead from the level to the map, all others stay where they are. Test names
// join scene and popup, as in map_RateUs: GemsShop occurs in three scenes and gtest needs unique
// names of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Scenes, BackKeyOnEveryPopup,
    ::testing::Values(PopupCase{"menu", "Tutorial", "menu"}, PopupCase{"menu", "GemsShop", "menu"},
                      PopupCase{"menu", "LiveShop", "menu"}, PopupCase{"menu", "ExitGame", "menu"},
                      PopupCase{"map", "MenuPlay", "map"}, PopupCase{"map", "Tutorial", "map"},
                      PopupCase{"map", "GemsShop", "map"}, PopupCase{"map", "LiveShop", "map"},
                      PopupCase{"map", "RateUs", "map"}, PopupCase{"map", "Reward", "map"},
                      PopupCase{"map", "ExitGame", "map"}, PopupCase{"game", "MenuSettings", "game"},
                      PopupCase{"game", "BoostShop", "game"}, PopupCase{"game", "GemsShop", "game"},
                      PopupCase{"game", "LiveShop", "game"}, PopupCase{"game", "ExitGame", "game"},
                      PopupCase{"game", "MenuPreGameOver", "game"}, PopupCase{"game", "MenuGameOver", "map"},
                      PopupCase{"game", "MenuComplete", "map"}),
    [](const auto& c) { return std::string(c.param.scene) + "_" + c.param.popup; });

// Each scene's modal popups (the ones that dim what is behind them) carry a way out for the back
// key: a button of their own that leads somewhere.
TEST_F(Menus, EveryDimmingPopupOfEveryScreenHasAWayOut) {
  for (const char* name : {"menu", "map", "game"}) {
    load(name);
    std::vector<engine::GameObject*> roots;
    for (const auto& o : e->objects()) {
      // A modal popup is known by its "Dim" child, whose anchors from (0,0) to (1,1) stretch it
      // over the whole parent. A smaller image of that name does not count.
      auto* veil = o->name() == "Dim" ? o->getComponent<engine::UIImage>() : nullptr;
      bool stretched = veil && veil->anchorMin == engine::Vec2{0, 0} && veil->anchorMax == engine::Vec2{1, 1};
      if (stretched && o->parent() && !o->destroyRequested()) roots.push_back(o->parent());
    }
    // Keeps the loop below from passing on an empty list, as it would if the veils were renamed or
    // anchored differently.
    EXPECT_GE(roots.size(), 5u) << name;
    for (engine::GameObject* popup : roots) {
      auto* key = popup->getComponent<BackKey>();
      ASSERT_TRUE(key) << name << ": " << popup->name() << " has no way out for the back key";
      ASSERT_TRUE(key->button) << popup->name();
      auto* button = key->button->getComponent<engine::UIButton>();
      EXPECT_TRUE(button && button->onClick) << popup->name();
      bool inside = false;
      // Climbs from the button through its parents; the popup must turn up on the way, else the
      // back key would press a button of something else.
      for (engine::GameObject* o = key->button.get(); o; o = o->parent()) inside = inside || o == popup;
      EXPECT_TRUE(inside) << popup->name() << ": its way out is its own button";
    }
  }
}

}  // namespace

namespace {

// Gives an empty rectangle if the popup, its veil or the image is missing or the veil is inactive,
// so it has to be called while the popup is open.
engine::Rect veilOf(engine::GameObject* popup) {
  engine::GameObject* dim = popup ? popup->findChild("Dim") : nullptr;
  auto* image = dim ? dim->getComponent<engine::UIImage>() : nullptr;
  return image && dim->activeInHierarchy() ? image->screenRect() : engine::Rect{};
}

TEST_F(Menus, TheRateUsPopupOfTheMapDimsTheWholeScreenLikeThePlayPopup) {
  // Level 1 won and left with "Next": the map asks for a rating (of a player past the new
  // player's grace, three levels won).
  for (int n = 1; n <= 3; ++n) store.setInt(starsKey(n), 1);
  // Both the static and the stored values must be in place before the load, since the map decides
  // on the popup as it opens.
  AnimationManager::isTap = true;
  store.setInt("Value_For_One", 1);
  store.setInt("OpenLevel", 1);
  load("map");
  ASSERT_TRUE(shown("RateUs"));
  // Measured before Later is tapped, as a closed popup has no active veil.
  const engine::Rect rate = veilOf(ui("RateUs"));
  tap("RateUs/Panel/Later");
  EXPECT_FALSE(shown("RateUs"));
  chooseLevel(1);
  ASSERT_TRUE(shown("MenuPlay"));
  const engine::Rect play = veilOf(ui("MenuPlay"));
  // Two empty rectangles would be equal too; the width shows that a real veil was measured.
  EXPECT_GT(play.width(), 500);
  EXPECT_EQ(rate.min, play.min);
  EXPECT_EQ(rate.max, play.max);
}

}  // namespace
