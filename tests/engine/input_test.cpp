/*
 * Feeds scripted finger events into Input frame by frame and checks how touches act as mouse
 * button 0. Events are handed over first and beginFrame() then makes them readable, so a frame can
 * hold several events. The first finger down leads the button and the pointer until it lifts or is
 * cancelled; other fingers count only as touches.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Input;
using engine::TouchPhase;
using engine::Vec2;

namespace {

struct Finger {
  int id;
  TouchPhase phase;
  Vec2 at;
};

/// Each frame's button 0 as D (down), U (up), H (held) or . (none), one letter per frame.
std::string buttonTrace(const std::vector<std::vector<Finger>>& frames, Vec2* lastPointer = nullptr) {
  Input in;
  std::string trace;
  for (const auto& frame : frames) {
    for (const Finger& f : frame) in.touchEvent(f.id, f.phase, f.at);
    in.beginFrame();
    // Both flags are true when a finger lands and lifts within one frame. That is tested first and
    // written T, or the release would be lost behind a D.
    trace += in.mouseDown(0) && in.mouseUp(0) ? 'T'
             : in.mouseDown(0)                ? 'D'
             : in.mouseUp(0)                  ? 'U'
             : in.mouseHeld(0)                ? 'H'
                                              : '.';
  }
  if (lastPointer) *lastPointer = in.pointer();
  return trace;
}

}  // namespace

// When a second finger lands and lifts during the first one's press, the trace is DHHU: the U
// comes from the first finger.
TEST(InputTouch, OnlyTheFirstFingerDownPressesAndReleasesButtonZero) {
  constexpr auto B = TouchPhase::Began, M = TouchPhase::Moved, E = TouchPhase::Ended,
                 C = TouchPhase::Canceled;
  struct Case {
    const char* name;
    std::vector<std::vector<Finger>> frames;
    std::string trace;
    Vec2 pointer;
  } cases[] = {
      {"one tap", {{{1, B, {10, 10}}}, {{1, E, {12, 10}}}}, "DU", {12, 10}},
      {"a tap within one frame", {{{1, B, {10, 10}}, {1, E, {11, 10}}}, {}}, "T.", {11, 10}},
      {"a second finger joins and lifts: no second release",
       {{{1, B, {10, 10}}}, {{2, B, {90, 90}}}, {{2, E, {90, 90}}}, {{1, E, {20, 20}}}},
       "DHHU",
       {20, 20}},
      {"the first lifts while the second stays: the second never shoots",
       {{{1, B, {10, 10}}}, {{2, B, {90, 90}}}, {{1, E, {15, 15}}}, {{2, M, {80, 80}}}, {{2, E, {70, 70}}}},
       "DHU..",
       {15, 15}},
      {"a cancelled touch releases too", {{{4, B, {10, 10}}}, {{4, C, {10, 10}}}}, "DU", {10, 10}},
      {"after all fingers are up, the next one leads",
       {{{1, B, {10, 10}}}, {{1, E, {10, 10}}}, {{7, B, {30, 30}}}, {{7, E, {31, 30}}}},
       "DUDU",
       {31, 30}},
  };
  for (const Case& c : cases) {
    Vec2 pointer;
    EXPECT_EQ(buttonTrace(c.frames, &pointer), c.trace) << c.name;
    EXPECT_EQ(pointer, c.pointer) << c.name << ": the pointer follows the leading finger only";
  }
}

// The second finger leads nothing here, yet it is listed at index 1 with its own id and place.
TEST(InputTouch, EveryFingerIsStillATouch) {
  Input in;
  in.touchEvent(1, TouchPhase::Began, {10, 10});
  in.touchEvent(2, TouchPhase::Began, {50, 50});
  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.touch(1).fingerId, 2);
  EXPECT_EQ(in.touch(1).position, (Vec2{50, 50}));
}
