// The end of the map and the gifts on the way there, played as a player meets them: a prepared
// store, the map's nodes, the popups' buttons and the built-in player for the levels themselves.

#include "app/bot.h"
#include "map/LevelsMap.h"
#include "map/MapCamera.h"
#include "map/MapLevel.h"
#include "support/menus_scene.h"
#include "ui/MapEnding.h"

#include "engine/render/camera.h"
#include "engine/ui/ui_text.h"

#include <fmt/format.h>

namespace {

class Ending : public Menus {
 protected:
  int levelsOnTheMap() { return static_cast<int>(LevelsMap::Instance()->GetMapLevels().size()); }
  void wonUpTo(int last) {
    store.setInt("Lauched", 1);
    for (int n = 1; n <= last; ++n) store.setInt(fmt::format("Level.{:03}.StarsCount", n), 2);
  }
  /// Menus::tapNode for a node anywhere on the map: the camera goes there first.
  void tapFarNode(int n) {
    MapLevel* level = LevelsMap::Instance()->GetLevel(n);
    ASSERT_TRUE(level) << "no node " << n;
    // The map camera goes to the node first, as a player's drag would.
    engine::Camera* camera = engine::Camera::main(*e);
    if (auto* mapCamera = e->findComponent<MapCamera>())
      mapCamera->SetPosition(level->transform().position());
    testPointer::pressAndRelease(*e, camera->worldToScreen(level->transform().position()), 3);
  }
  /// Chooses level n on the map, plays it with the built-in player until it is won (a lost
  /// try is retried from the failed popup, which costs no life) and goes back to the map.
  void winOnTheMap(int n) {
    tapFarNode(n);
    ASSERT_TRUE(shown("MenuPlay")) << "level " << n << " cannot be chosen";
    tap("MenuPlay/Panel/Play");
    ASSERT_EQ(scene(), "game");
    for (int attempt = 0;; ++attempt) {
      ASSERT_LT(attempt, 5) << "level " << n << " not won in five tries";
      hexpop::attachBot(*e);
      ASSERT_TRUE(runUntil([&] { return shown("MenuComplete/Panel/Next") || shown("MenuPreGameOver"); },
                           60 * 60 * 5));
      if (shown("MenuComplete/Panel/Next")) break;
      tap("MenuPreGameOver/Panel/Close");
      ASSERT_TRUE(runUntil([&] { return shown("MenuGameOver/Panel/Retry"); }));
      tap("MenuGameOver/Panel/Retry");
      ASSERT_EQ(scene(), "game");
    }
    tap("MenuComplete/Panel/Next");
    frames(2);
    ASSERT_EQ(scene(), "map");
  }
  bool finishDone() {
    auto* ending = e->findComponent<MapEnding>();
    return ending && ending->Done && ending->Done->activeInHierarchy() &&
           ending->Banner->activeInHierarchy() && !ending->Waiting->activeInHierarchy();
  }
};

TEST_F(Ending, TheLastLevelWonShowsTheFinishAndTheEndingOnceAndTheMapStillLeadsToEveryLevel) {
  load("map");
  const int last = levelsOnTheMap();
  wonUpTo(last - 1);
  load("map");
  EXPECT_FALSE(finishDone()) << "one level is left";
  EXPECT_FALSE(shown("Ending"));
  winOnTheMap(last);
  ASSERT_TRUE(runUntil([&] { return shown("Ending/Panel/PlayOn"); }));
  EXPECT_TRUE(finishDone());
  EXPECT_NE(
      e->find("Canvas/Ending/Panel/Text")->getComponent<engine::UIText>()->text.find(std::to_string(last)),
      std::string::npos);
  EXPECT_EQ(store.getInt(MapEnding::kSeenKey), last);
  EXPECT_EQ(LevelsMap::Instance()->CharacterLevel.get(), LevelsMap::Instance()->GetLevel(last));
  tap("Ending/Panel/PlayOn");
  EXPECT_FALSE(shown("Ending"));
  // Any level can be played again.
  tapFarNode(3);
  EXPECT_TRUE(shown("MenuPlay"));
  EXPECT_EQ(store.getInt("OpenLevel"), 3);

  // Next time, the finish still shows it, the popup does not.
  start();
  load("map");
  frames(10);
  EXPECT_TRUE(finishDone());
  EXPECT_FALSE(shown("Ending"));
}

TEST_F(Ending, ThePopupComesOncePerLevelCountAndTheBackKeyClosesIt) {
  load("map");
  const int last = levelsOnTheMap();
  wonUpTo(last);
  // Seen for fewer levels (the game has grown since): the new last level ends the game again.
  for (int seen : {0, last - 1, last}) {
    SCOPED_TRACE(seen);
    store.setInt(MapEnding::kSeenKey, seen);
    start();
    load("map");
    frames(10);
    EXPECT_TRUE(finishDone());
    EXPECT_EQ(shown("Ending"), seen < last);
    EXPECT_EQ(store.getInt(MapEnding::kSeenKey), last);
    if (shown("Ending")) {
      back();
      EXPECT_FALSE(shown("Ending"));
      tapFarNode(last);
      EXPECT_TRUE(shown("MenuPlay")) << "the last level can be played again";
    }
  }
}

// The gifts of levels 177 and 349: winning the level before unlocks the node, choosing it gives
// 100 gems with a line that says so, and neither winning the level before again nor choosing the
// level again gives them twice.
TEST_F(Ending, TheGiftsOfLevels177And349AreGivenOnceOnTheWayThere) {
  load("map");
  if (levelsOnTheMap() < 349)
    GTEST_SKIP() << "the map holds " << levelsOnTheMap() << " levels, fewer than 349";
  for (int gift : {177, 349}) {
    SCOPED_TRACE(gift);
    wonUpTo(gift - 2);
    store.setInt("Lifes", 5);
    start();
    load("map");
    winOnTheMap(gift - 1);
    EXPECT_FALSE(LevelsMap::IsLevelLocked(gift));
    const int gems = InitScript::Gems;
    tapFarNode(gift);
    ASSERT_TRUE(shown("MenuPlay"));
    EXPECT_EQ(InitScript::Gems, gems + 100);
    EXPECT_TRUE(shown("HideCoinText/CoinText"));
    EXPECT_NE(
        ui("HideCoinText/CoinText/Text")->getComponent<engine::UIText>()->text.find(std::to_string(gift)),
        std::string::npos);
    // Played again: no second gift.
    tap("MenuPlay/Panel/Close");
    winOnTheMap(gift - 1);
    const int again = InitScript::Gems;
    tapFarNode(gift);
    ASSERT_TRUE(shown("MenuPlay"));
    tap("MenuPlay/Panel/Close");
    start();
    load("map");
    EXPECT_EQ(InitScript::Gems, again);
  }
}

}  // namespace
