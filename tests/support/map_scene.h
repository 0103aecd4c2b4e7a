/*
 * SetUp registers the scene and subscribes to the events, but load() builds the map, so a test can
 * fill the store in between. The helpers that reach the map, its nodes or the camera need load()
 * first. A tap turns a node's world position into a screen point, feeds it to the engine's input
 * and steps frames; numbers the map raises meanwhile land in `selected` or `reached`.
 */
#pragma once
// The map scene alone, headless, on an in-memory store, with the map's two events recorded;
// nodes are tapped through the pointer.

#include "map/LevelReachedEventArgs.h"
#include "map/LevelsMap.h"
#include "map/MapLevel.h"
#include "map/WaypointsMover.h"
#include "scenes/map_scene.h"
#include "support/pointer.h"
#include "support/seeds.h"

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/store/settings_store.h"

#include <gtest/gtest.h>

#include <vector>

class MapScene : public ::testing::Test {
 protected:
  // The store outlives the engine: the scene's profile saves into it while the engine goes.
  engine::SettingsStore store;
  engine::Engine e{testSeed::kMapScene};
  std::vector<int> selected, reached;
  int selectedId = 0, reachedId = 0;

  void SetUp() override {
    engine::log::silence();
    e.setStore(&store);
    registerMapScene(e);
    selectedId = LevelsMap::LevelSelected.subscribe(
        [this](const void*, const LevelReachedEventArgs& a) { selected.push_back(a.Number()); });
    reachedId = LevelsMap::LevelReached.subscribe(
        [this](const void*, const LevelReachedEventArgs& a) { reached.push_back(a.Number()); });
  }
  void TearDown() override {
    // The events are static and the handlers hold `this`: left subscribed, they would write into a
    // destroyed fixture when a later test raises them.
    LevelsMap::LevelSelected.unsubscribe(selectedId);
    LevelsMap::LevelReached.unsubscribe(reachedId);
  }
  void load() {
    ASSERT_TRUE(e.loadSceneNow("map"));
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) e.frame(1 / 60.f);
  }
  LevelsMap& map() { return *LevelsMap::Instance(); }
  MapLevel& node(int n) { return *map().GetLevel(n); }
  engine::Vec2 character() { return map().WaypointsMover->transform().position(); }
  std::vector<int> unlocked() {
    std::vector<int> out;
    for (MapLevel* n : map().GetMapLevels())
      if (!n->IsLocked) out.push_back(n->Number);
    return out;
  }
  engine::Vec2 screenOf(int n) {
    return engine::Camera::main(e)->worldToScreen(node(n).transform().position());
  }
  // With `releaseAt` apart from `s` this is a drag: press, one frame, move, release, one frame.
  void tap(engine::Vec2 s, engine::Vec2 releaseAt) { testPointer::pressAndRelease(e, s, releaseAt, 1); }
  void tap(int n) { tap(screenOf(n), screenOf(n)); }
  bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
};
