// Hooks, routines and tween callbacks that change the scene under the engine's feet:
// objects made, destroyed, re-parented or scenes loaded while the engine walks its lists.

#include "engine/engine.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Component;
using engine::Engine;
using engine::GameObject;
using engine::Ref;

// Written by the disable and destroy hooks below and by the routine in SceneSwitcher; tests
// compare it as one sequence.
std::vector<std::string> g_log;

/// Runs a function from a chosen hook.
struct Hooks : Component {
  std::string name = "h";
  // An empty function means the hook does nothing beyond its log line. Each callback gets its own
  // component, so it can reach the object and the engine without capturing them.
  std::function<void(Hooks&)> onUpdate, onDisabled, onDestroyed;
  void update() override {
    if (onUpdate) onUpdate(*this);
  }
  void onDisable() override {
    // Logged before the callback runs, so whatever the callback sets off appears later in the log.
    g_log.push_back(name + ".disable");
    if (onDisabled) onDisabled(*this);
  }
  void onDestroy() override {
    g_log.push_back(name + ".destroy");
    if (onDestroyed) onDestroyed(*this);
  }
};

// Stands in the engine's lists as an ordinary component without adding to the log.
struct Counter : Component {
  int updates = 0;
  void update() override { ++updates; }
};

class ReentrancyTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  Engine engine;
};

TEST_F(ReentrancyTest, TweenProgressCallbackMayStartManyTweens) {
  GameObject& o = engine.createObject("o");
  GameObject& other = engine.createObject("other");
  int calls = 0, done = 0;
  // Ends in its first frame, so the tween is finished off after its callback grew the list.
  engine.tweens().value(
      o, 0, engine::Ease::Linear,
      [&](float) {
        ++calls;
        // Each new tween lasts 0.01 s, less than one frame of 1/60 s, so all 64 are over by the
        // end of the second frame and the count can be checked against zero.
        for (int i = 0; i < 64; ++i) engine.tweens().moveTo(other, {1, 1}, 0.01f);
      },
      [&] { ++done; });
  engine.frame(1 / 60.f);
  engine.frame(1 / 60.f);
  // A tween of zero length still reports progress once and completes once, despite the additions
  // made in between.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(other.transform().position(), (engine::Vec2{1, 1}));
  EXPECT_EQ(engine.tweens().count(), 0u);
}

TEST_F(ReentrancyTest, ComponentAddedInsideOnDestroyIsDestroyedToo) {
  GameObject& o = engine.createObject("o");
  auto& h = o.addComponent<Hooks>();
  h.onDestroyed = [](Hooks& self) {
    // The newcomer has no callbacks of its own, so the chain ends after one step.
    auto& late = self.gameObject().addComponent<Hooks>();
    late.name = "late";
  };
  engine.frame(1 / 60.f);
  engine.destroy(&o);
  engine.frame(1 / 60.f);
  EXPECT_EQ(engine.objectCount(), 0u);
  // The late component goes through the same disable and destroy hooks as one that was there from
  // the start.
  EXPECT_EQ(g_log, (std::vector<std::string>{"h.disable", "h.destroy", "late.disable", "late.destroy"}));
  // The engine's component list must not keep the freed component.
  engine.createObject("next").addComponent<Counter>();
  engine.frame(1 / 60.f);
}

TEST_F(ReentrancyTest, ColliderAddedInsideOnDestroyLeavesThePhysicsWorld) {
  GameObject& o = engine.createObject("o");
  auto& h = o.addComponent<Hooks>();
  // The collider is added while its object is already being destroyed, so its removal must also
  // cover colliders that appear during the teardown.
  h.onDestroyed = [](Hooks& self) { self.gameObject().addComponent<engine::CircleCollider>(); };
  engine.frame(1 / 60.f);
  engine.destroy(&o);
  engine.frame(1 / 60.f);
  engine.frame(1 / 60.f);  // a physics step over the collider list
  EXPECT_TRUE(engine.physics().overlapCircleAll({0, 0}, 1).empty());
  EXPECT_EQ(engine.physics().bodyCount(), 0u);
}

TEST_F(ReentrancyTest, ChildMadeUnderADyingParentInsideOnDestroyGoesWithIt) {
  GameObject& parent = engine.createObject("parent");
  auto& h = parent.addComponent<Hooks>();
  h.onDestroyed = [](Hooks& self) {
    // The child is created after its parent's destruction has begun, so it was not among the
    // children known when destroy was called.
    auto& c = self.engine().createObject("child", &self.gameObject()).addComponent<Hooks>();
    c.name = "child";
  };
  engine.frame(1 / 60.f);
  engine.destroy(&parent);
  engine.frame(1 / 60.f);
  // A second frame gives the child time to go if it was not removed in the same frame as its
  // parent.
  engine.frame(1 / 60.f);
  EXPECT_EQ(engine.objectCount(), 0u);
  EXPECT_EQ(g_log.back(), "child.destroy");
}

TEST_F(ReentrancyTest, ChildLeavingItsParentWhileTheParentSwitchesOff) {
  GameObject& parent = engine.createObject("parent");
  std::vector<GameObject*> kids;
  for (int i = 0; i < 3; ++i) {
    GameObject& k = engine.createObject("kid" + std::to_string(i), &parent);
    auto& h = k.addComponent<Hooks>();
    h.name = k.name();
    h.onDisabled = [](Hooks& self) {
      // Leaving shortens the parent's child list while the parent is going through it. Walking by
      // index would then skip kid1: once kid0 is gone, kid1 sits at index 0 and the walk moves on
      // to 1.
      if (self.gameObject().parent()) self.gameObject().setParent(nullptr);
    };
    kids.push_back(&k);
  }
  parent.setActive(false);
  // Each child is told exactly once and in creation order, although the list changes after every
  // call.
  EXPECT_EQ(g_log, (std::vector<std::string>{"kid0.disable", "kid1.disable", "kid2.disable"}));
  for (GameObject* k : kids) EXPECT_EQ(k->parent(), nullptr);
}

TEST_F(ReentrancyTest, SceneLoadedNowFromAnUpdateWaitsForTheFrameEnd) {
  engine.registerScene("a", [](Engine& e) {
    e.createObject("first").addComponent<Hooks>().onUpdate = [](Hooks& self) {
      // The callback belongs to an object of the scene being replaced. Loading on the spot would
      // destroy that object, and the function being run, in the middle of its update.
      self.engine().loadSceneNow("b");
    };
    // Made after the switching object, so it is still part of the scene when the load is asked
    // for.
    e.createObject("second").addComponent<Counter>();
  });
  engine.registerScene("b", [](Engine& e) { e.createObject("fromB"); });
  ASSERT_TRUE(engine.loadSceneNow("a"));
  Ref<Counter> second = engine.findComponent<Counter>();
  engine.frame(1 / 60.f);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(engine.sceneName(), "b");
  EXPECT_NE(engine.find("fromB"), nullptr);
}

struct SceneSwitcher : Component {
  void start() override { startRoutine(Switch()); }
  engine::Routine Switch() {
    // Suspends first, so the load is requested from a resumed routine and not from inside start.
    co_await engine::wait::nextFrame();
    engine().loadSceneNow("b");
    // Reaching this line shows that the routine is still alive after asking for its own scene to
    // be replaced.
    g_log.push_back("after load");
  }
};

TEST_F(ReentrancyTest, SceneLoadedNowFromARoutineWaitsForTheFrameEnd) {
  engine.registerScene("a", [](Engine& e) { e.createObject("switcher").addComponent<SceneSwitcher>(); });
  engine.registerScene("b", [](Engine& e) { e.createObject("fromB"); });
  ASSERT_TRUE(engine.loadSceneNow("a"));
  engine.frame(1 / 60.f);
  engine.frame(1 / 60.f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"after load"}));
  EXPECT_NE(engine.find("fromB"), nullptr);
  EXPECT_EQ(engine.find("switcher"), nullptr);
}

}  // namespace

namespace {

TEST_F(ReentrancyTest, ALongChainOfDestroysFromOnDestroyEndsInTheNextFrames) {
  // Each object's farewell destroys the next one: more than one frame's passes.
  std::vector<Ref<GameObject>> chain;
  for (int i = 0; i < 20; ++i) chain.emplace_back(&engine.createObject("link" + std::to_string(i)));
  // The last link gets no hook, so the chain has an end.
  for (int i = 0; i + 1 < 20; ++i) {
    // Captured by value as a weak reference, so the callback never holds a dangling pointer to the
    // next link.
    Ref<GameObject> next = chain[i + 1];
    chain[i]->addComponent<Hooks>().onDestroyed = [next](Hooks& self) { self.engine().destroy(next.get()); };
  }
  engine.frame(1 / 60.f);
  engine.destroy(chain.front().get());
  // Removing one link per frame would leave 16 of the 20 after these four frames, so a frame has
  // to follow the chain several links deep.
  for (int i = 0; i < 4; ++i) engine.frame(1 / 60.f);
  EXPECT_EQ(engine.objectCount(), 0u);
}

}  // namespace
