// Routine timing against the frame order, delayed calls and tweens.

#include "engine/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Component;
using engine::Engine;
using engine::GameObject;
using engine::Routine;
namespace wait = engine::wait;

// Holds both the host's phase marks and the routine's own marks, so their order shows in which
// phase a routine resumed.
std::vector<std::string> g_log;

class Host : public Component {
 public:
  void update() override { g_log.push_back("update"); }
  void lateUpdate() override { g_log.push_back("late"); }
  void fixedUpdate() override { g_log.push_back("fixed"); }
};

// Each mark after the first follows a different kind of wait, so its place among the host's marks
// gives the point of resumption.
Routine frames() {
  g_log.push_back("r0");
  co_await wait::nextFrame();
  g_log.push_back("r1");
  co_await wait::endOfFrame();
  g_log.push_back("r2");
  co_await wait::physicsStep();
  g_log.push_back("r3");
}

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    host = &engine.createObject("host").addComponent<Host>();
    // Leaves 0.01 s towards the next physics step of 0.02 s; the frame lengths in the first test
    // count on this remainder.
    engine.frame(0.01f);  // start; no physics step yet
    g_log.clear();
  }
  Engine engine;
  Host* host = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceThenResumesInTheFramePhaseItWaitsFor) {
  host->startRoutine(frames());
  EXPECT_EQ(g_log, (std::vector<std::string>{"r0"}));
  engine.frame(0.005f);  // no physics step is due in this frame
  // A next-frame wait resumes between update and late update, an end-of-frame wait after late
  // update.
  EXPECT_EQ(g_log, (std::vector<std::string>{"r0", "update", "r1", "late", "r2"}));
  g_log.clear();
  // 0.01 + 0.005 + 0.01 = 0.025 s in total, enough for one step but not two.
  engine.frame(0.01f);  // 0.02 reached: one physics step
  EXPECT_EQ(g_log, (std::vector<std::string>{"fixed", "r3", "update", "late"}));
}

// The counter is held by reference across the wait, so it must outlive the routine.
Routine waitsSeconds(double s, int& done) {
  co_await wait::seconds(s);
  ++done;
}

TEST_F(RoutineTest, SecondsCountGameTimeAndZeroMeansNextFrame) {
  int done = 0, zero = 0;
  host->startRoutine(waitsSeconds(0.1, done));
  host->startRoutine(waitsSeconds(0, zero));
  // Even a wait of zero seconds suspends; it does not carry on inside startRoutine.
  EXPECT_EQ(zero, 0);
  engine.frame(1 / 60.f);
  EXPECT_EQ(zero, 1);
  // Five frames so far make about 0.083 s; the sixth reaches 0.1 s.
  for (int i = 0; i < 4; ++i) engine.frame(1 / 60.f);
  EXPECT_EQ(done, 0);
  engine.frame(1 / 60.f);
  EXPECT_EQ(done, 1);
}

Routine child(std::vector<int>& out) {
  out.push_back(1);
  co_await wait::nextFrame();
  out.push_back(2);
}
Routine instantChild(std::vector<int>& out) {
  out.push_back(9);
  co_return;
}
Routine parent(std::vector<int>& out) {
  // This child ends without waiting, so the parent goes straight on to the next one in the same
  // call, giving 9 and then 1.
  co_await instantChild(out);
  co_await child(out);
  out.push_back(3);
  for (int i = 0; i < 10000; ++i) co_await instantChild(out);  // no stack growth
  out.push_back(4);
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndFirst) {
  std::vector<int> out;
  host->startRoutine(parent(out));
  EXPECT_EQ(out, (std::vector<int>{9, 1}));
  engine.frame(1 / 60.f);
  // 9, 1, 2 and 3, then ten thousand 9s and a final 4 make 10005, all within one frame.
  EXPECT_EQ(out.size(), 10005u);
  EXPECT_EQ(out.back(), 4);
}

Routine forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await wait::nextFrame();
  }
}

TEST_F(RoutineTest, RoutinesEndWithTheirOwnerAndWithDeactivation) {
  int a = 0, b = 0;
  GameObject& other = engine.createObject("other");
  auto& h2 = other.addComponent<Host>();
  host->startRoutine(forever(a));
  h2.startRoutine(forever(b));
  engine.frame(1 / 60.f);
  // One tick when started and one from the frame.
  EXPECT_EQ(a, 2);
  host->gameObject().setActive(false);
  // Takes effect only at the end of the frame, so this routine may tick once more; that is why b
  // is not compared.
  engine.destroy(&other);
  engine.frame(1 / 60.f);
  engine.frame(1 / 60.f);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(engine.scheduler().count(), 0u);
  host->gameObject().setActive(true);
  engine.frame(1 / 60.f);
  EXPECT_EQ(a, 2);  // a deactivated routine does not come back
}

Routine stopsItself(Host& h, int& after) {
  co_await wait::nextFrame();
  // Ending the routine does not cut it off here: it runs on to its next wait and is not resumed
  // after that, so the counter stops at 1.
  h.gameObject().setActive(false);  // ends this very routine
  ++after;
  co_await wait::nextFrame();
  ++after;
}

TEST_F(RoutineTest, DeactivatingFromInsideTheRoutineIsSafe) {
  int after = 0;
  host->startRoutine(stopsItself(*host, after));
  engine.frame(1 / 60.f);
  engine.frame(1 / 60.f);
  EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, DelayedCallsFireOnceAndCanBeCancelled) {
  int fired = 0, cancelled = 0, repeats = 0;
  host->invoke("a", 0.05f, [&] { ++fired; });
  host->invoke("b", 0.05f, [&] { ++cancelled; });
  // With a delay of zero the first call comes in the first frame, not inside this line.
  host->invokeRepeating("c", 0.0f, 0.05f, [&] { ++repeats; });
  EXPECT_TRUE(host->isInvoking("b"));
  host->cancelInvoke("b");
  EXPECT_FALSE(host->isInvoking("b"));
  for (int i = 0; i < 11; ++i) engine.frame(1 / 60.f);  // 0.18 s: calls at 0, 0.05, 0.1, 0.15
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(repeats, 4);
  engine.destroy(&host->gameObject());
  engine.frame(1 / 60.f);  // the object lives to the end of this frame
  // Taken after the frame of destruction, as a call may still come during it. The 12 frames after
  // that span 0.2 s, time for about four more calls.
  int atDestroy = repeats;
  for (int i = 0; i < 12; ++i) engine.frame(1 / 60.f);
  EXPECT_EQ(repeats, atDestroy);
}

TEST_F(RoutineTest, TweensReachTheTargetThenCallBack) {
  GameObject& o = engine.createObject("o");
  int done = 0;
  engine.tweens().moveTo(o, {6, 0}, 0.5f, engine::Ease::Linear, [&] { ++done; });
  // 15 frames are 0.25 s, half of the tween's time, so a linear move to 6 stands at 3.
  for (int i = 0; i < 15; ++i) engine.frame(1 / 60.f);
  EXPECT_NEAR(o.transform().position().x, 3, 0.01);
  for (int i = 0; i < 15; ++i) engine.frame(1 / 60.f);
  EXPECT_FLOAT_EQ(o.transform().position().x, 6);
  EXPECT_EQ(done, 1);
  // Exponential ease-out is well past half way at half time.
  engine.tweens().scaleTo(o, {3, 3}, 1.0f, engine::Ease::ExpoOut);
  // Half of the time on the usual curve 1 - 2^(-10t) gives about 0.969, so growing from 1 to 3 has
  // reached about 2.94.
  for (int i = 0; i < 30; ++i) engine.frame(1 / 60.f);
  EXPECT_GT(o.transform().localScale().x, 2.9f);
  // A tween on a destroyed object just ends.
  engine.tweens().moveTo(o, {0, 0}, 1.0f, engine::Ease::Linear, [&] { ++done; });
  engine.destroy(&o);
  for (int i = 0; i < 70; ++i) engine.frame(1 / 60.f);
  // The last tween would have finished within these 70 frames; the count staying at 1 shows that
  // its callback is dropped with the object.
  EXPECT_EQ(done, 1);
  EXPECT_EQ(engine.tweens().count(), 0u);
}

}  // namespace

namespace {

engine::Routine endsAtOnce(int& runs) {
  ++runs;
  co_return;
}

TEST_F(RoutineTest, ARoutineThatEndsAtOnceLeavesNothingBehind) {
  int runs = 0;
  // The result is 0 when the routine has already ended by the time startRoutine returns, so
  // nothing remains for the scheduler to keep.
  EXPECT_EQ(host->startRoutine(endsAtOnce(runs)), 0u);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(engine.scheduler().count(), 0u);
}

}  // namespace
