#pragma once
// Input of this frame: mouse buttons, pointer, touches and the back key.
// A backend feeds events between frames; the engine calls beginFrame() first
// in every frame so "down" and "up" last exactly one frame.

#include "engine/math.h"

#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;  // screen pixels, origin at the bottom left like world space
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static constexpr int kButtons = 3;

  // --- Reading (game code) ------------------------------------------------
  bool mouseDown(int button) const { return valid(button) && down_[button]; }
  bool mouseHeld(int button) const { return valid(button) && held_[button]; }
  bool mouseUp(int button) const { return valid(button) && up_[button]; }
  /// Pointer in screen pixels, origin bottom-left.
  Vec2 pointer() const { return pointer_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int i) const { return touches_.at(i); }
  const std::vector<Touch>& touches() const { return touches_; }
  /// Mouse wheel turned this frame, in notches; y > 0 when turned away from the user.
  Vec2 wheel() const { return wheel_; }
  /// Escape on desktop, the back key on Android.
  bool backPressed() const { return back_; }
  /// Letter and digit keys by their lowercase character ('w', '1'); development keys only.
  bool keyDown(char key) const { return keyIndex(key) >= 0 && keyDown_[keyIndex(key)]; }
  bool keyHeld(char key) const { return keyIndex(key) >= 0 && keyHeld_[keyIndex(key)]; }

  // --- Reading in a physics step (fixedUpdate, contacts) --------------------
  // A frame may have no physics step (60 frames against 50 steps a second), so mouseUp() read in
  // a step can miss a release. A step sees instead every release since the last step: the first
  // step at or after the frame that saw it, and only that one.
  bool releasedThisStep(int button) const { return valid(button) && stepUp_[button]; }
  /// The pointer of the frame that saw that release.
  Vec2 stepReleasePointer(int button) const { return valid(button) ? stepUpAt_[button] : Vec2{}; }

  // --- Feeding (backends, replays, tests) ---------------------------------
  /// Applies the events queued since the last frame.
  void beginFrame();
  void pointerMoved(Vec2 screen);
  void buttonPressed(int button, Vec2 screen);
  void buttonReleased(int button, Vec2 screen);
  /// The first finger down also drives the pointer and button 0 (its end is a release of button 0);
  /// fingers that join while it is down are touches only, so a second finger never presses or
  /// releases (shoots) on its own.
  void touchEvent(int fingerId, TouchPhase phase, Vec2 screen);
  void wheelScrolled(Vec2 notches);
  void backKey();
  void keyPressed(char key);
  void keyReleased(char key);

  // --- Stepping (the engine) ----------------------------------------------
  /// Opens a physics step's view: the releases since the last step.
  void beginStep();
  /// Closes it: outside a step nothing reads as released in it.
  void endStep();
  /// A scene load: releases the old scene saw reach none of the new scene's steps.
  void forgetUnstepped();

 private:
  static bool valid(int b) { return b >= 0 && b < kButtons; }
  static int keyIndex(char c) {
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c >= '0' && c <= '9') return 26 + (c - '0');
    return -1;
  }
  static constexpr int kKeys = 36;
  struct Event {
    enum Kind { Move, Press, Release, TouchEv, Wheel, Back, KeyPress, KeyRelease } kind;
    int button;
    Vec2 pos;
    TouchPhase phase;
  };
  std::vector<Event> queue_;
  bool down_[kButtons]{}, held_[kButtons]{}, up_[kButtons]{};
  // Releases no step has seen yet, and the view of the step running now.
  bool unstepped_[kButtons]{}, stepUp_[kButtons]{};
  Vec2 unsteppedAt_[kButtons], stepUpAt_[kButtons];
  Vec2 pointer_;
  std::vector<Touch> touches_;
  /// The finger that drives the pointer and button 0; kNoFinger while none is down.
  static constexpr int kNoFinger = -1;
  int pointerFinger_ = kNoFinger;
  Vec2 wheel_;
  bool back_ = false;
  bool keyDown_[kKeys]{}, keyHeld_[kKeys]{};
};

}  // namespace engine
