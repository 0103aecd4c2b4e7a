/*
 * Checks the level map as a player meets it: stars go into the settings store, the map scene is
 * loaded, and the tests read back which nodes are open, what they show and where the character
 * stands. A test that wants progress at the start writes it before load(), because loading places
 * the character and fills the nodes from the store. Taps then pass through the pointer input, and
 * their outcome lands in two lists: `selected` when a node is chosen and `reached` when the
 * character has arrived. The label tests build a few bare objects instead of the scene.
 */
#include "map/LevelsMap.h"
#include "map/MapLevel.h"
#include "map/MapLevelNumber.h"
#include "map/StoredMapProgressManager.h"
#include "map/WaypointsMover.h"
#include "platform/log_capture.h"
#include "scenes/map_layout.h"
#include "scenes/map_scene.h"
#include "support/map_scene.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/store/settings_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using engine::Vec2;

// Level 1 needs no stars to be open; level 2 stays locked until level 1 has one.
TEST_F(MapScene, FreshInstallOpensLevelOneWithTheCharacterOnItsPinkNode) {
  load();
  EXPECT_EQ(static_cast<int>(map().GetMapLevels().size()), maplayout::shippedLevelCount(e));
  EXPECT_FALSE(LevelsMap::IsLevelLocked(1));
  EXPECT_TRUE(LevelsMap::IsLevelLocked(2));
  EXPECT_EQ(unlocked(), std::vector<int>{1});
  EXPECT_TRUE(shown(node(2).Lock));
  EXPECT_FALSE(shown(node(1).Lock));
  EXPECT_EQ(character(), node(1).PathPivot->transform().position());
  EXPECT_EQ(map().CharacterLevel.get(), &node(1));
  EXPECT_EQ(node(1).gameObject().getComponent<engine::SpriteRenderer>()->sprite, map().PinkSprite);
  EXPECT_NE(node(2).gameObject().getComponent<engine::SpriteRenderer>()->sprite, map().PinkSprite);
}

// A level opens on the stars of the level just before it, not on an unbroken run: 5 has a star, so
// 6 opens while 2 to 5 stay locked. The character starts on the highest open node.
TEST_F(MapScene, OneStarOnLevelFiveUnlocksSixOnlyAndTheCharacterStartsThere) {
  store.setInt("Level.005.StarsCount", 1);
  load();
  EXPECT_EQ(unlocked(), (std::vector<int>{1, 6}));
  EXPECT_EQ(map().CharacterLevel.get(), &node(6));
  EXPECT_EQ(character(), node(6).PathPivot->transform().position());
}

TEST_F(MapScene, CompletingKeepsTheBestCountRefusesBadOnesAndRefreshesTheMap) {
  load();
  engine::LogCapture log;
  // Level 2 has no star, so 3 is locked: the call must log its refusal and store nothing.
  LevelsMap::CompleteLevel(3, 2);
  EXPECT_EQ(store.getInt("Level.003.StarsCount"), 0);
  EXPECT_EQ(log.lines.back(), "map: Can't complete locked level 3.");
  // The star on 3, written straight to the store, opens 4 for the calls below.
  store.setInt("Level.003.StarsCount", 1);
  store.setInt("Level.004.StarsCount", 3);
  LevelsMap::CompleteLevel(4, 2);
  EXPECT_EQ(store.getInt("Level.004.StarsCount"), 3);
  // 0 and 4 are the nearest counts outside the accepted 1 to 3.
  for (int bad : {0, 4}) {
    LevelsMap::CompleteLevel(4, bad);
    EXPECT_EQ(log.lines.back(), fmt::format("map: Can't complete level 4. Invalid stars count {}.", bad));
  }
  EXPECT_EQ(store.getInt("Level.004.StarsCount"), 3);
  // Called without a count, a completion is stored as one star.
  LevelsMap::CompleteLevel(1);
  EXPECT_EQ(store.getInt("Level.001.StarsCount"), 1);
  EXPECT_FALSE(node(2).IsLocked);  // at once, without reloading the map
}

// The number is padded with zeros to three digits and never cut: 7 becomes 007, 1234 stays whole.
// Saved stars are found by these exact keys, so another format would lose a player's progress.
TEST(StoredMapProgressManager, KeysHaveAtLeastThreeDigits) {
  for (auto [level, key] : {std::pair{7, "Level.007.StarsCount"},
                            {12, "Level.012.StarsCount"},
                            {1000, "Level.1000.StarsCount"},
                            {1234, "Level.1234.StarsCount"}})
    EXPECT_EQ(StoredMapProgressManager::GetLevelKey(level), key);
}

TEST_F(MapScene, StarDisplaysShowTheCountInBothTypes) {
  store.setInt("Level.001.StarsCount", 2);
  load();
  MapLevel& n = node(1);
  EXPECT_EQ(n.StarsCount, 2);
  EXPECT_TRUE(shown(n.Star1));
  EXPECT_TRUE(shown(n.Star2));
  EXPECT_FALSE(shown(n.Star3));
  // The two displays count differently. Separate stars add up, so a count of 2 shows the first
  // two; the solid display has one object per count from 0 to 3, and only the one for 2 shows.
  std::vector<bool> solid{shown(n.SolidStars0), shown(n.SolidStars1), shown(n.SolidStars2),
                          shown(n.SolidStars3)};
  EXPECT_EQ(solid, (std::vector<bool>{false, false, true, false}));
  EXPECT_TRUE(shown(n.StarsHoster));
  EXPECT_FALSE(shown(n.SolidStarsHoster));
  // Both displays already hold the count; changing the type only swaps which holder is visible.
  map().SetStarsType(StarsType::Solid);
  EXPECT_FALSE(shown(n.StarsHoster));
  EXPECT_TRUE(shown(n.SolidStarsHoster));
}

TEST_F(MapScene, TappingAnOpenNodeSelectsItAndTheCharacterWalksThere) {
  store.setInt("Level.001.StarsCount", 3);
  store.setInt("Level.002.StarsCount", 1);
  load();
  ASSERT_EQ(map().CharacterLevel.get(), &node(3));
  tap(2);
  EXPECT_EQ(selected, std::vector<int>{2});
  // The choice is reported on the tap, the arrival only when the walk is over, so `reached` must
  // still be empty while the mover runs.
  EXPECT_TRUE(map().WaypointsMover->IsRunning());
  EXPECT_TRUE(reached.empty());
  frames(120);
  EXPECT_EQ(reached, std::vector<int>{2});
  EXPECT_EQ(map().CharacterLevel.get(), &node(2));
  EXPECT_EQ(character(), node(2).PathPivot->transform().position());
}

TEST_F(MapScene, ALockedNodeCannotBeChosen) {
  load();
  engine::LogCapture log;
  tap(2);
  EXPECT_TRUE(selected.empty());
  // The whole log is searched, so other lines written around the refusal do not matter.
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "map: Can't go to locked level number 2."),
            log.lines.end());
  // Teleporting refuses a locked node too, with a message of its own.
  map().TranslationType = TranslationType::Teleportation;
  tap(2);
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "map: Can't jump to locked level number 2."),
            log.lines.end());
  EXPECT_EQ(map().CharacterLevel.get(), &node(1));
}

TEST_F(MapScene, TeleportingMarksTheNewNodeAndArrivesAtOnce) {
  // The star on 1 starts the character on 2, so the jump to 1 is a real move and the pink sprite
  // has to change nodes.
  store.setInt("Level.001.StarsCount", 1);
  load();
  map().TranslationType = TranslationType::Teleportation;
  tap(1);
  EXPECT_EQ(selected, std::vector<int>{1});
  EXPECT_EQ(reached, std::vector<int>{1});
  EXPECT_EQ(character(), node(1).PathPivot->transform().position());
  EXPECT_EQ(node(1).gameObject().getComponent<engine::SpriteRenderer>()->sprite, map().PinkSprite);
}

TEST_F(MapScene, ConfirmationLeavesTheCharacterAndDisabledClicksDoNothing) {
  store.setInt("Level.001.StarsCount", 1);
  load();
  // With confirmation on, a tap reports the choice and goes no further: the character stays on 2
  // and no walk begins.
  map().IsConfirmationEnabled = true;
  tap(1);
  EXPECT_EQ(selected, std::vector<int>{1});
  EXPECT_FALSE(map().WaypointsMover->IsRunning());
  EXPECT_EQ(map().CharacterLevel.get(), &node(2));

  // With clicks off the node ignores the pointer altogether: pressed, it keeps scale 1 instead of
  // shrinking, and `selected` keeps its single earlier entry.
  map().IsClickEnabled = false;
  e.input().pointerMoved(screenOf(1));
  e.input().buttonPressed(0, screenOf(1));
  frames(1);
  EXPECT_EQ(node(1).transform().localScale(), (Vec2{1, 1}));
  e.input().buttonReleased(0, screenOf(1));
  frames(1);
  EXPECT_EQ(selected.size(), 1u);
}

TEST_F(MapScene, NodesGrowUnderThePointerShrinkWhilePressedAndADragIsNoClick) {
  load();
  e.input().pointerMoved(screenOf(1));
  frames(1);
  EXPECT_FLOAT_EQ(node(1).transform().localScale().x, 1.05f);
  e.input().buttonPressed(0, screenOf(1));
  frames(1);
  EXPECT_FLOAT_EQ(node(1).transform().localScale().x, 0.95f);
  // The finger drags the map far enough to be a scroll, then comes back over the node.
  Vec2 start = screenOf(1);
  e.input().pointerMoved(start + Vec2{0, 120});
  frames(1);
  // The node has moved along with the map, so its screen position is asked for again. The release
  // does land on the node; the drag in between is what stops it from counting as a click.
  e.input().pointerMoved(screenOf(1));
  e.input().buttonReleased(0, screenOf(1));
  frames(1);
  EXPECT_TRUE(selected.empty());
  EXPECT_NE(screenOf(1), start);
}

TEST_F(MapScene, ClearingProgressLocksEveryNodeButTheFirst) {
  store.setInt("Level.001.StarsCount", 2);
  store.setInt("Level.002.StarsCount", 3);
  store.setInt("Level.500.StarsCount", 3);
  load();
  // The character stood on 3 after loading and must return to 1. The keys of the cleared levels
  // are removed, not set to 0.
  LevelsMap::ClearAllProgress();
  EXPECT_EQ(unlocked(), std::vector<int>{1});
  EXPECT_FALSE(store.has("Level.001.StarsCount"));
  EXPECT_EQ(store.getInt("Level.500.StarsCount"), 3);  // a level with no node keeps its stars
  EXPECT_EQ(map().CharacterLevel.get(), &node(1));
}

TEST_F(MapScene, TheMapGrowsWithTheLevelFiles) {
  // The process id in the name keeps test programs running at the same time out of each other's
  // files.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("hexpop_map_levels_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Levels");
  for (int n = 1; n <= 4; ++n) std::ofstream(dir / "Levels" / (std::to_string(n) + ".txt")) << "MODE 0\n";
  std::ofstream(dir / "Levels" / "6.txt") << "MODE 0\n";  // after a gap: not shipped
  // Must come before load(), which makes one node per level file it counts.
  e.resources().setAssetDir(dir.string());
  load();
  // Done before the first ASSERT, which would leave the test on failure and the directory on the
  // disk.
  std::filesystem::remove_all(dir);
  ASSERT_EQ(map().GetMapLevels().size(), 4u);
  EXPECT_EQ(map().GetMapLevels().back()->Number, 4);
  EXPECT_EQ(map().GetMapLevels().back()->gameObject().name(), "Level4");
}

TEST(MapLevelNumber, LabelShowsTheNodeNumberShiftedForWideNumbers) {
  engine::Engine e{1};
  struct Case {
    const char* node;
    const char* text;
    float shift;
  };
  // The shifts add up from two parts: 25 has two digits and moves 0.1 left, 1 moves 0.05 right,
  // and 11 gets both, -0.1 + 0.05 = -0.05.
  for (const Case& c : {Case{"Level7", "7", 0}, Case{"Level1", "1", 0.05f}, Case{"Level25", "25", -0.1f},
                        Case{"Level11", "11", -0.05f}}) {
    SCOPED_TRACE(c.node);
    engine::GameObject& node = e.createObject(c.node);
    engine::GameObject& label = e.createObject("Label", &node);
    // The text renderer is added first so that MapLevelNumber finds it; the label is filled on
    // being added, with no frame run.
    auto& text = label.addComponent<engine::TextRenderer>();
    label.addComponent<MapLevelNumber>();
    EXPECT_EQ(text.text, c.text);
    EXPECT_NEAR(label.transform().localPosition().x, c.shift, 1e-6f);
    EXPECT_EQ(text.sortingLayer, "New Layer 1");
    EXPECT_EQ(text.sortingOrder, 3);
  }
}

TEST(MapLevelNumber, TurnsWhiteWhileThePadlockOfTheNodeItHangsFromShows) {
  engine::Engine e{1};
  const engine::Color gold = engine::Color::fromHex(0xffd040);
  auto node = [&](const char* name, bool locked) {
    engine::GameObject& n = e.createObject(name);
    e.createObject("Lock", &n).setActive(locked);
    return &n;
  };
  engine::GameObject* open = node("Level1", false);
  engine::GameObject* locked = node("Level2", true);
  engine::GameObject& label = e.createObject("Label", open);
  auto& text = label.addComponent<engine::TextRenderer>();
  label.addComponent<MapLevelNumber>();
  // Painting the text gold again after each reading means that the next call sees white only if
  // that frame wrote it.
  auto colourAfterAFrame = [&] {
    e.frame(1 / 60.f);
    engine::Color c = text.color;
    text.color = gold;
    return c == engine::Color::white() ? "white" : "gold";
  };
  text.color = gold;
  EXPECT_STREQ(colourAfterAFrame(), "gold");
  open->findChild("Lock")->setActive(true);
  EXPECT_STREQ(colourAfterAFrame(), "white") << "its padlock shown";
  open->findChild("Lock")->setActive(false);
  EXPECT_STREQ(colourAfterAFrame(), "gold");
  // From here the padlock itself changes: another parent, then none, then a new object with the
  // same name. A label that held on to the first padlock it found would fail these steps.
  label.setParent(locked, false);
  EXPECT_STREQ(colourAfterAFrame(), "white") << "moved to a locked node";
  e.destroy(locked->findChild("Lock"));
  EXPECT_STREQ(colourAfterAFrame(), "gold") << "its padlock destroyed";
  e.createObject("Lock", locked);
  EXPECT_STREQ(colourAfterAFrame(), "white") << "a new padlock";
}

}  // namespace
