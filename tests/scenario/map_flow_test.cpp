#include "app/bot.h"
#include "app/replay.h"
#include "map/LevelsMap.h"
#include "map/MapLevel.h"
#include "support/menus_scene.h"

#include "engine/render/camera.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace {

// The map scene as a player meets it: through the start screen, the nodes and the popups.
class MapFlow : public Menus {
 protected:
  bool shownObject(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
};

TEST_F(MapFlow, AWonLevelShowsItsStarsOnTheMapAndUnlocksTheNext) {
  load("menu");
  tap("PlayMain");
  ASSERT_EQ(scene(), "map");
  EXPECT_TRUE(node(2).IsLocked);
  tapNode(1);
  ASSERT_TRUE(shown("MenuPlay"));
  EXPECT_EQ(store.getInt("OpenLevel"), 1);
  tap("MenuPlay/Panel/Play");
  ASSERT_EQ(scene(), "game");
  winWithTheBot();
  int stars = store.getInt("Level.001.StarsCount");
  EXPECT_GE(stars, 1);
  tap("MenuComplete/Panel/Next");
  frames(2);
  ASSERT_EQ(scene(), "map");
  EXPECT_EQ(node(1).StarsCount, stars);
  EXPECT_EQ(shownObject(node(1).Star1), stars >= 1);
  EXPECT_EQ(shownObject(node(1).Star3), stars >= 3);
  EXPECT_FALSE(node(2).IsLocked);
  EXPECT_FALSE(shownObject(node(2).Lock));
  EXPECT_TRUE(node(3).IsLocked);
  EXPECT_EQ(LevelsMap::Instance()->CharacterLevel.get(), &node(2));
  EXPECT_EQ(InitScript::Lifes, 5);
}

// Wherever the player stands, even on the last node at the map's top, the map opens with that
// node in the middle of the view below the top bar, never under the wallet.
TEST_F(MapFlow, TheCharactersNodeOpensInTheMiddleOfTheViewBelowTheTopBar) {
  load("map");
  const int levels = static_cast<int>(LevelsMap::Instance()->GetMapLevels().size());
  for (int won : {0, 6, 40, levels - 1, levels}) {
    SCOPED_TRACE(won);
    for (int n = 1; n <= levels; ++n)
      store.setInt(fmt::format("Level.{:03}.StarsCount", n), n <= won ? 2 : 0);
    load("map");
    const int standing = std::min(won + 1, levels);
    ASSERT_EQ(LevelsMap::Instance()->CharacterLevel.get(), &node(standing));
    auto* wallet = ui("TopBar/Wallet/Lives/LivesPanel")->getComponent<engine::UIElement>();
    const float barBottom = wallet->screenRect().min.y;
    const engine::Vec2 at = screenOf(standing);
    EXPECT_LT(at.y, barBottom - 60) << "the node and the character on it stand clear of the bar";
    if (won >= 6) {
      EXPECT_NEAR(at.y, barBottom / 2, 4) << "in the middle of what is seen";
    }
  }
}

TEST_F(MapFlow, ALockedNodeCannotBePlayed) {
  load("map");
  tapNode(2);
  frames(2);
  EXPECT_FALSE(shown("MenuPlay"));
  EXPECT_EQ(scene(), "map");
  EXPECT_EQ(store.getInt("OpenLevel"), 0);
  EXPECT_EQ(InitScript::Lifes, 5);
  // A finger on the same node does no more.
  engine::Vec2 at = screenOf(2);
  e->input().touchEvent(1, engine::TouchPhase::Began, at);
  frames(1);
  e->input().touchEvent(1, engine::TouchPhase::Ended, at);
  frames(3);
  EXPECT_FALSE(shown("MenuPlay"));
}

TEST_F(MapFlow, AFingerDraggingOverANodeScrollsTheMapWithoutChoosingIt) {
  store.setInt("Lauched", 1);
  store.setInt("Lifes", 5);
  for (int n = 1; n <= 6; ++n) store.setInt(fmt::format("Level.{:03}.StarsCount", n), 2);
  load("map");
  engine::Vec2 camera = engine::Camera::main(*e)->transform().position();
  engine::Vec2 at = screenOf(7);
  e->input().touchEvent(1, engine::TouchPhase::Began, at);
  frames(1);
  for (int step = 1; step <= 6; ++step) {
    e->input().touchEvent(1, engine::TouchPhase::Moved, at + engine::Vec2{0, 25.0f * step});
    frames(1);
  }
  e->input().touchEvent(1, engine::TouchPhase::Ended, at + engine::Vec2{0, 150});
  frames(3);
  EXPECT_FALSE(shown("MenuPlay"));
  EXPECT_LT(engine::Camera::main(*e)->transform().position().y, camera.y);  // the finger pulled the map up
  // The forwarders of the interface keep to the same lock rule.
  LevelsMap::OnLevelSelected(8);
  frames(2);
  EXPECT_FALSE(shown("MenuPlay"));
  LevelsMap::OnLevelSelected(7);
  frames(2);
  EXPECT_TRUE(shown("MenuPlay"));
  EXPECT_EQ(store.getInt("OpenLevel"), 7);
}

TEST_F(MapFlow, TheGiftOfLevels177And349IsGivenOncePerInstall) {
  for (int level : {177, 349}) {
    SCOPED_TRACE(level);
    store.setInt("OpenLevel", level);
    load("map");
    int gems = InitScript::Gems;
    for (int visit = 0; visit < 2; ++visit) {
      start();  // a new run of the program, or just another visit of the map
      load("map");
    }
    EXPECT_EQ(InitScript::Gems, gems);
  }
  EXPECT_EQ(InitScript::Gems, 100 + 2 * 100);
}

TEST_F(MapFlow, TheBackKeyOnTheMapAsksBeforeQuitting) {
  load("map");
  back();
  EXPECT_TRUE(shown("ExitGame"));
}

}  // namespace

// --- The golden run -------------------------------------------------------------------------
// tests/scenario/golden_menu_to_map.jsonl: start screen → map → level 1 → won → map, every
// pointer event of it. HEXPOP_RECORD_GOLDEN=FILE records it afresh (when a change to the game
// makes the old one play differently): the taps are made here, the level is played by the bot.
class GoldenRun : public MapFlow {
 protected:
  static std::string goldenFile() { return std::string(HEXPOP_TEST_DIR) + "/golden_menu_to_map.jsonl"; }
  static constexpr long kMaxFrames = 60L * 60 * 6;
  // What the recorded run earned on level 1.
  static constexpr int kStars = 1;
  static constexpr int kScore = 9730;
};

TEST_F(GoldenRun, MenuMapLevelOneWonAndBackOnTheMap) {
  const char* record = std::getenv("HEXPOP_RECORD_GOLDEN");
  hexpop::ReplayRecorder recorder;
  load("menu");
  if (record) {
    ASSERT_TRUE(recorder.open(record));
    recorder.attach(*e);
    frames(20);
    tap("PlayMain");
    ASSERT_EQ(scene(), "map");
    frames(20);
    ASSERT_NO_FATAL_FAILURE(playFromTheMap(1));
    ASSERT_NO_FATAL_FAILURE(winAndGoOn());
  } else {
    playRecorded(goldenFile(), kMaxFrames);
  }
  ASSERT_EQ(scene(), "map");
  if (!record) {
    // The recorded run, exactly: a change of these means the game plays differently now.
    EXPECT_EQ(store.getInt("Level.001.StarsCount"), kStars);
    EXPECT_EQ(store.getInt("Score1"), kScore);
  }
  EXPECT_GE(store.getInt("Level.001.StarsCount"), 1);
  EXPECT_FALSE(LevelsMap::IsLevelLocked(2));
  EXPECT_TRUE(LevelsMap::IsLevelLocked(3));
  EXPECT_FALSE(node(2).IsLocked);
  EXPECT_EQ(store.getInt("OpenLevel"), 1);
  EXPECT_EQ(InitScript::Lifes, 5);
}
