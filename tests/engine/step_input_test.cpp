// The physics step's view of the pointer: a release belongs to the first step at or after the
// frame that saw it, whatever the frame lengths.

#include "engine/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Engine;
using engine::Time;
using engine::Vec2;

/// Notes every physics step ('.'), and every step that sees a release of button 0 ('R' and where).
class StepLog : public engine::Component {
 public:
  std::string steps;
  std::vector<Vec2> at;
  int updatesSeeingIt = 0;

  void fixedUpdate() override {
    const engine::Input& in = engine().input();
    steps += in.releasedThisStep(0) ? 'R' : '.';
    if (in.releasedThisStep(0)) at.push_back(in.stepReleasePointer(0));
  }
  void update() override { updatesSeeingIt += engine().input().releasedThisStep(0); }
};

class StepInput : public ::testing::Test {
 protected:
  Engine e;
  StepLog* log = &e.createObject("log").addComponent<StepLog>();
  static constexpr float kStep = Time::fixedDeltaTime;

  void release(Vec2 at) {
    e.input().buttonPressed(0, at);
    e.input().buttonReleased(0, at);
  }
};

TEST_F(StepInput, AReleaseReachesExactlyOneStepWhateverTheFrameHolds) {
  struct Case {
    const char* name;
    std::vector<float> frames;  // the release comes with the first frame
    std::string steps;
  } cases[] = {
      {"frame with one step", {kStep, kStep}, "R."},
      {"frame with two steps: the first", {2 * kStep, kStep}, "R.."},
      {"frame without a step: the next frame's", {kStep * 0.4f, kStep * 0.7f, kStep}, "R."},
      {"two frames without a step", {kStep * 0.3f, kStep * 0.3f, kStep * 0.5f}, "R"},
  };
  for (const Case& c : cases) {
    e.frame(kStep);  // the accumulator starts each case just after a step
    log->steps.clear();
    release({10, 20});
    for (float dt : c.frames) e.frame(dt);
    EXPECT_EQ(log->steps, c.steps) << c.name;
  }
  EXPECT_EQ(log->updatesSeeingIt, 0) << "a frame update is no step";
}

TEST_F(StepInput, TheStepSeesThePointerOfTheReleaseFrameNotALaterOne) {
  e.frame(kStep);
  release({30, 40});
  e.frame(kStep * 0.5f);  // no step here
  e.input().pointerMoved({300, 400});
  e.frame(kStep);
  ASSERT_EQ(log->steps, ".R");
  ASSERT_EQ(log->at.size(), 1u);
  EXPECT_EQ(log->at[0], (Vec2{30, 40}));
  // A release through a touch ending counts the same.
  e.input().touchEvent(1, engine::TouchPhase::Began, {5, 6});
  e.frame(kStep);
  e.input().touchEvent(1, engine::TouchPhase::Ended, {7, 8});
  e.frame(kStep);
  EXPECT_EQ(log->steps, ".R.R");
  EXPECT_EQ(log->at.back(), (Vec2{7, 8}));
}

TEST_F(StepInput, AReleaseBeforeASceneLoadReachesNoStepOfTheNewScene) {
  int seen = 0;
  e.registerScene("next", [&](Engine& en) {
    struct Seer : engine::Component {
      int* seen = nullptr;
      void fixedUpdate() override { *seen += engine().input().releasedThisStep(0); }
    };
    en.createObject("seer").addComponent<Seer>().seen = &seen;
  });
  e.frame(kStep);
  release({1, 1});
  e.loadScene("next");
  e.frame(kStep * 0.3f);  // seen by a frame without a step, then the scene changes
  e.frame(kStep);
  e.frame(kStep);
  EXPECT_EQ(seen, 0);
}

}  // namespace
