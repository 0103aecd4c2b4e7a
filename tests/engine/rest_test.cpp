// How long the engine can go without a frame, and the frame that ends such a rest.

#include "engine/engine.h"
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

using engine::Component;
using engine::Engine;
using engine::Routine;
namespace wait = engine::wait;

constexpr double kNever = std::numeric_limits<double>::infinity();

// Counts the physics steps of its own engine, so a test can compare the count before and after a
// frame.
struct Host : Component {
  int steps = 0;
  void fixedUpdate() override { ++steps; }
};

Routine waitSeconds(double s) {
  co_await wait::seconds(s);
}
Routine everyFrame() {
  for (;;) co_await wait::nextFrame();
}
// Adds up the deltaTime of each frame until s seconds are reached. Something else may end a rest
// early, so the loop asks again for the remainder: counting 2.5 s, a frame of 2.4 s leaves a wait
// of 0.1 s. The total is kept by reference across suspensions and must outlive the last resume.
Routine countFrames(double s, double& counted) {
  while (counted < s) {
    co_await wait::nextFrameOrRest(s - counted);
    counted += engine::Engine::current().time().deltaTime;
  }
}
// Names no time, so it wakes with each frame but puts no limit on how long the engine may rest.
Routine lookEveryFrame(int& looked) {
  for (;;) {
    co_await wait::nextFrameOrRest();
    ++looked;
  }
}

class Rest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = &engine.createObject("host").addComponent<Host>();
    for (int i = 0; i < 2; ++i) engine.frame(1.0f / 60);  // started, and a physics step taken
  }
  Engine engine;
  Host* host = nullptr;
};

TEST_F(Rest, LastsUntilTheFirstThingDueAndNotAtAllWhileSomethingNeedsTheNextFrame) {
  struct Case {
    std::string what;
    std::function<void(Engine&, Host&)> make;
    double rest;
  };
  // Declared outside the loop because routines in the cases' engines hold references to them.
  double counted = 0;
  int looked = 0;
  const Case cases[] = {
      {"nothing", [](Engine&, Host&) {}, kNever},
      {"a routine waiting 3 s", [](Engine&, Host& h) { h.startRoutine(waitSeconds(3)); }, 3},
      {"a delayed call in 5 s", [](Engine&, Host& h) { h.invoke("later", 5, [] {}); }, 5},
      {"a destruction in 4 s", [](Engine& e, Host&) { e.destroy(&e.createObject("gone"), 4); }, 4},
      {"a routine counting 2 s of frames", [&](Engine&, Host& h) { h.startRoutine(countFrames(2, counted)); },
       2},
      {"a routine looking at what frames change",
       [&](Engine&, Host& h) { h.startRoutine(lookEveryFrame(looked)); }, kNever},
      {"a routine waiting for every frame", [](Engine&, Host& h) { h.startRoutine(everyFrame()); }, 0},
      {"a tween",
       [](Engine& e, Host& h) {
         e.tweens().moveTo(h.gameObject(), {1, 1}, 2);
       },
       0},
      {"a component to start", [](Engine& e, Host&) { e.createObject("new").addComponent<Host>(); }, 0},
      {"a falling body",
       [](Engine& e, Host&) {
         auto& o = e.createObject("ball");
         o.addComponent<engine::Rigidbody>();
         o.addComponent<engine::CircleCollider>();
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new engine for each case, so that nothing left pending by one shortens the rest of the
    // next. The two frames get the host started first, since a component still to start would
    // itself make the rest 0.
    Engine e;
    Host& h = e.createObject("host").addComponent<Host>();
    for (int i = 0; i < 2; ++i) e.frame(1.0f / 60);
    c.make(e, h);
    // Infinity minus infinity is not a number, so an endless rest is checked on its own and not by
    // a tolerance.
    if (std::isinf(c.rest))
      EXPECT_TRUE(std::isinf(e.restFor())) << e.restFor();
    else
      EXPECT_NEAR(e.restFor(), c.rest, 1e-6);
  }
}

TEST_F(Rest, ABodyAtRestWithoutGravityLetsTheEngineRest) {
  auto& o = engine.createObject("ball");
  auto& body = o.addComponent<engine::Rigidbody>();
  body.setGravityScale(0);
  o.addComponent<engine::CircleCollider>();
  EXPECT_EQ(engine.restFor(), 0) << "a collider not yet in the world";
  for (int i = 0; i < 3; ++i) engine.frame(1.0f / 60);
  EXPECT_TRUE(std::isinf(engine.restFor()));
  body.setVelocity({1, 0});
  EXPECT_EQ(engine.restFor(), 0) << "it moves";
}

TEST_F(Rest, TheFrameEndingARestHasTheWholeRestAndOnePhysicsStep) {
  double counted = 0;
  int looked = 0, done = 0;
  // Three limits at once: 2.5 s of counting, none for the looking routine, and the call due at 2.4
  // s. The nearest one sets the rest.
  host->startRoutine(countFrames(2.5, counted));
  host->startRoutine(lookEveryFrame(looked));
  host->invoke("due", 2.4f, [&] { ++done; });
  ASSERT_NEAR(engine.restFor(), 2.4, 1e-6);
  const int steps = host->steps;
  const double before = engine.time().time;
  engine.frameAfterRest(2.4);
  EXPECT_NEAR(engine.time().time - before, 2.4, 1e-6);
  EXPECT_EQ(host->steps, steps + 1) << "nothing moved: one step, not 120";
  EXPECT_EQ(done, 1) << "the delayed call came due";
  EXPECT_NEAR(counted, 2.4, 1e-5) << "the frame's deltaTime held the whole rest";
  EXPECT_EQ(looked, 1);
  EXPECT_NEAR(engine.restFor(), 0.1, 1e-5) << "what the counting routine still waits for";
  // Ends the counting routine, after which just the looking one is left and the rest has no limit
  // again. The tolerance below allows for rounding in the summed float deltas.
  engine.frameAfterRest(0.1);
  EXPECT_GE(counted, 2.5 - 1e-5);
  EXPECT_TRUE(std::isinf(engine.restFor()));
}

}  // namespace
