#pragma once
// A player's press and release at a screen point (pixels of the play area), through engine::Input
// as the backends feed it: with the mouse (button 0) or with a finger.

#include "engine/engine.h"
#include "engine/input/input.h"

namespace testPointer {

inline void step(engine::Engine& e, int frames) {
  for (int i = 0; i < frames; ++i) e.frame(1.0f / 60.0f);
}

/// Moves the mouse to `at`, presses, holds it one frame and releases there; the release is seen
/// in the `after` frames that follow.
inline void pressAndRelease(engine::Engine& e, engine::Vec2 at, int after) {
  e.input().pointerMoved(at);
  e.input().buttonPressed(0, at);
  step(e, 1);
  e.input().buttonReleased(0, at);
  step(e, after);
}
/// The same, with the mouse moved to `releaseAt` just before the release (a short drag).
inline void pressAndRelease(engine::Engine& e, engine::Vec2 at, engine::Vec2 releaseAt, int after) {
  e.input().pointerMoved(at);
  e.input().buttonPressed(0, at);
  step(e, 1);
  e.input().pointerMoved(releaseAt);
  e.input().buttonReleased(0, releaseAt);
  step(e, after);
}

/// The same with a finger (touch 1, the first finger down, which drives the pointer).
inline void touchAndLift(engine::Engine& e, engine::Vec2 at, int after) {
  e.input().touchEvent(1, engine::TouchPhase::Began, at);
  step(e, 1);
  e.input().touchEvent(1, engine::TouchPhase::Ended, at);
  step(e, after);
}

}  // namespace testPointer
