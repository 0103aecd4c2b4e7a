// Hook order, start order between classes, weak references and destruction.

#include "engine/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Component;
using engine::Engine;
using engine::GameObject;
using engine::Ref;

// Shared by all the recording components below, so the order of entries shows the order of hooks
// across objects.
std::vector<std::string> g_log;

// Writes its name and the hook to the log on each call, which lets a test compare a whole sequence
// at once.
class Recorder : public Component {
 public:
  explicit Recorder(std::string n = "r") : name_(std::move(n)) {}
  void awake() override { g_log.push_back(name_ + ".awake"); }
  void onEnable() override { g_log.push_back(name_ + ".enable"); }
  void onDisable() override { g_log.push_back(name_ + ".disable"); }
  void start() override { g_log.push_back(name_ + ".start"); }
  void update() override { g_log.push_back(name_ + ".update"); }
  void lateUpdate() override { g_log.push_back(name_ + ".late"); }
  void onDestroy() override { g_log.push_back(name_ + ".destroy"); }

 private:
  std::string name_;
};

// Separate types rather than three names on one type, because the start order is set per class.
struct First : Recorder {
  First() : Recorder("first") {}
};
struct Second : Recorder {
  Second() : Recorder("second") {}
};
struct Third : Recorder {
  Third() : Recorder("third") {}
};

// Each test gets its own engine, but the log is global and has to be cleared by hand.
class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  Engine engine;
};

// awake and onEnable run inside addComponent; start waits for the first frame and comes right
// before the first update.
TEST_F(LifecycleTest, CreatedEnabledThenStartBeforeFirstUpdate) {
  GameObject& o = engine.createObject("o");
  o.addComponent<Recorder>();
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.awake", "r.enable"}));
  engine.frame(1 / 60.f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.awake", "r.enable", "r.start", "r.update", "r.late"}));
}

// The objects are created in the reverse of the wanted order, so creation order alone would fail.
// The lowest number starts first.
TEST_F(LifecycleTest, StartOrderBetweenClassesBeatsCreationOrder) {
  engine.setStartOrder<First>(-3);
  engine.setStartOrder<Second>(-2);
  engine.setStartOrder<Third>(-1);
  engine.createObject("c").addComponent<Third>();
  engine.createObject("b").addComponent<Second>();
  engine.createObject("a").addComponent<First>();
  // Drops the awake and enable entries from creation, leaving just what the frame adds.
  g_log.clear();
  engine.frame(1 / 60.f);
  std::vector<std::string> starts;
  for (auto& l : g_log)
    if (l.ends_with(".start")) starts.push_back(l);
  EXPECT_EQ(starts, (std::vector<std::string>{"first.start", "second.start", "third.start"}));
}

// On an inactive object even awake is held back. Activation then brings the full sequence, the
// same as for an object that was active from the beginning.
TEST_F(LifecycleTest, InactiveObjectWaitsForActivationAndDisabledGetsNoUpdate) {
  GameObject& o = engine.createObject("o");
  o.setActive(false);
  auto& r = o.addComponent<Recorder>();
  engine.frame(1 / 60.f);
  EXPECT_TRUE(g_log.empty());
  o.setActive(true);
  engine.frame(1 / 60.f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.awake", "r.enable", "r.start", "r.update", "r.late"}));
  g_log.clear();
  r.setEnabled(false);
  engine.frame(1 / 60.f);
  // onDisable is the only entry: the frame after it adds neither update nor lateUpdate.
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.disable"}));
}

// One frame hook each, or none: the engine skips a hook a class leaves empty.
struct Updates : Component {
  explicit Updates(std::string n) : name(std::move(n)) {}
  void update() override { g_log.push_back(name + ".update"); }
  std::string name;
};
struct Lates : Component {
  explicit Lates(std::string n) : name(std::move(n)) {}
  void lateUpdate() override { g_log.push_back(name + ".late"); }
  std::string name;
};
struct Fixes : Component {
  explicit Fixes(std::string n) : name(std::move(n)) {}
  void fixedUpdate() override { g_log.push_back(name + ".fixed"); }
  std::string name;
};
// Has no hooks at all, so it must leave no trace and not disturb its neighbours.
struct Plain : Component {};

TEST_F(LifecycleTest, FrameHooksReachEveryClassThatHasThemInCreationOrderAsComponentsComeAndGo) {
  using Log = std::vector<std::string>;
  // Clears the log, runs one frame and returns a copy, so each result holds that frame alone.
  auto frame = [this] {
    g_log.clear();
    engine.frame(0.02f);  // one physics step a frame
    return g_log;
  };
  GameObject& one = engine.createObject("one");
  auto& a = one.addComponent<Updates>("a");
  one.addComponent<Plain>();
  GameObject& two = engine.createObject("two");
  two.addComponent<Lates>("c");
  two.addComponent<Fixes>("d");
  // The phases come before creation order: fixedUpdate, then update, then lateUpdate, although "a"
  // was made first.
  const Log all{"d.fixed", "a.update", "c.late"};
  EXPECT_EQ(frame(), all);
  EXPECT_EQ(frame(), all) << "the second time round, once the empty hooks are known";

  a.setEnabled(false);
  EXPECT_EQ(frame(), (Log{"d.fixed", "c.late"})) << "switched off";
  a.setEnabled(true);
  EXPECT_EQ(frame(), all) << "on again";

  // Created after "c" and "d", yet it logs before "c" because all updates come before the late
  // ones.
  one.addComponent<Updates>("e");
  EXPECT_EQ(frame(), (Log{"d.fixed", "a.update", "e.update", "c.late"})) << "a component added later";

  two.setActive(false);
  EXPECT_EQ(frame(), (Log{"a.update", "e.update"})) << "its object switched off";
  // The object is switched on itself but sits under an inactive parent, so its hooks stay silent
  // together with those of the parent.
  two.setParent(&one);
  two.setActive(true);
  one.setActive(false);
  EXPECT_EQ(frame(), Log{}) << "re-parented under a switched-off object";
  // Switching the parent on is enough to bring the child's hooks back.
  one.setActive(true);
  EXPECT_EQ(frame(), (Log{"d.fixed", "a.update", "e.update", "c.late"}));

  engine.destroy(&a);
  // Destruction is carried out when a frame ends, so this frame is run without a check and the
  // next one is compared.
  frame();
  EXPECT_EQ(frame(), (Log{"d.fixed", "e.update", "c.late"})) << "destroyed";
}

// Destroying the parent takes the child and its component along, but the references stay usable
// for the rest of the frame.
TEST_F(LifecycleTest, ReferencesBecomeNoneOnlyWhenTheFrameEnds) {
  GameObject& parent = engine.createObject("p");
  GameObject& child = engine.createObject("c", &parent);
  auto& comp = child.addComponent<Recorder>();
  Ref<GameObject> pref = &parent, cref = &child;
  Ref<Recorder> compRef = &comp;
  engine.destroy(&parent);
  EXPECT_NE(pref, nullptr);
  engine.frame(1 / 60.f);
  EXPECT_EQ(pref, nullptr);
  EXPECT_EQ(cref, nullptr);
  EXPECT_EQ(compRef, nullptr);
  EXPECT_EQ(engine.objectCount(), 0u);
  EXPECT_NE(std::find(g_log.begin(), g_log.end(), "r.destroy"), g_log.end());
}

// Half a second is 30 frames of 1/60. The object must still exist after 29, and two more frames
// are run so that float rounding in the summed time does not matter.
TEST_F(LifecycleTest, DelayedDestroyWaitsItsTime) {
  Ref<GameObject> o = &engine.createObject("o");
  engine.destroy(o.get(), 0.5f);
  for (int i = 0; i < 29; ++i) engine.frame(1 / 60.f);
  EXPECT_NE(o, nullptr);
  engine.frame(1 / 60.f);
  engine.frame(1 / 60.f);
  EXPECT_EQ(o, nullptr);
}

TEST_F(LifecycleTest, ReparentKeepsOrResetsWorldPosition) {
  GameObject& a = engine.createObject("a");
  a.transform().setPosition({10, 0});
  GameObject& b = engine.createObject("b");
  b.transform().setPosition({1, 2});
  // Keeping the world position recomputes the local one: 1 - 10 = -9.
  b.setParent(&a, true);
  EXPECT_FLOAT_EQ(b.transform().position().x, 1);
  EXPECT_FLOAT_EQ(b.transform().localPosition().x, -9);
  GameObject& c = engine.createObject("c");
  c.transform().setPosition({1, 2});
  // Without keeping it, (1, 2) becomes the local position and the world x is 10 + 1 = 11.
  c.setParent(&a, false);
  EXPECT_FLOAT_EQ(c.transform().position().x, 11);
  a.transform().setLocalScale({2, 2});
  a.transform().setLocalRotation(90);
  // (1,2) scaled by 2 and turned a quarter: (-4, 2) from the parent.
  EXPECT_NEAR(c.transform().position().x, 6, 1e-4);
  EXPECT_NEAR(c.transform().position().y, 2, 1e-4);
}

// Lookup works by full path, tag or layer. Objects that are inactive through a parent are not
// found, though their own switch is untouched.
TEST_F(LifecycleTest, FindByNamePathTagAndLayer) {
  GameObject& canvas = engine.createObject("Canvas");
  GameObject& popup = engine.createObject("MenuComplete", &canvas);
  popup.setTag("Popup");
  popup.setLayer(5);
  EXPECT_EQ(engine.find("Canvas/MenuComplete"), &popup);
  EXPECT_EQ(engine.findWithTag("Popup"), &popup);
  EXPECT_EQ(engine.findAllOnLayer(5).size(), 1u);
  canvas.setActive(false);
  EXPECT_EQ(engine.find("MenuComplete"), nullptr);
  EXPECT_EQ(engine.findAllWithTag("Popup").size(), 0u);
}

TEST_F(LifecycleTest, SceneLoadKeepsSurvivorsAndHappensAfterTheFrame) {
  int built = 0;
  engine.registerScene("a", [&](Engine& e) {
    ++built;
    e.createObject("fromA");
  });
  engine.registerScene("b", [&](Engine& e) { e.createObject("fromB"); });
  ASSERT_TRUE(engine.loadSceneNow("a"));
  GameObject& keeper = engine.createObject("keeper");
  // The mark is set on the parent only; the child created under it next survives with it.
  keeper.dontDestroyOnLoad();
  engine.createObject("keeperChild", &keeper);
  // Only asks for the change, which happens when the frame ends, so objects of the old scene can
  // still be used until then.
  engine.loadScene("b");
  EXPECT_NE(engine.find("fromA"), nullptr);  // not before the frame ends
  engine.frame(1 / 60.f);
  EXPECT_EQ(engine.find("fromA"), nullptr);
  EXPECT_NE(engine.find("fromB"), nullptr);
  EXPECT_NE(engine.find("keeper/keeperChild"), nullptr);
  EXPECT_EQ(engine.sceneName(), "b");
  engine.loadScene("nowhere");  // logged and ignored
  engine.frame(1 / 60.f);
  EXPECT_EQ(engine.sceneName(), "b");
  // Still one, so the unknown name did not fall back to building the first scene again.
  EXPECT_EQ(built, 1);
}

// The argument types choose the version: whole numbers leave out the top, floats may reach it.
TEST(RandomTest, IntRangeExcludesTopFloatIncludesBoth) {
  engine::Random r(7);
  bool sawLo = false;
  for (int i = 0; i < 2000; ++i) {
    int v = r.range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    // Over 2000 draws the lowest value should appear at least once, which shows that the bottom
    // belongs to the range.
    sawLo |= v == 0;
    float f = r.range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_TRUE(sawLo);
  // An empty whole-number range gives back its lower bound.
  EXPECT_EQ(r.range(5, 5), 5);
  // Equal seeds must give equal sequences.
  engine::Random a(42), b(42);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}

}  // namespace
