/*
 * Queues pointer, button, touch, wheel and key events as they arrive and turns them into per-frame
 * state when beginFrame() replays the queue in order. The feeding methods only append, so what
 * game code reads stays the same until then. Releases are also kept in unstepped_ across frames:
 * beginStep() moves them into the step's view and endStep() clears that view. An Event shares its
 * fields between kinds: button holds a button, a finger id or a key character, and pos a position
 * or wheel notches.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace engine {

void Input::pointerMoved(Vec2 p) {
  queue_.push_back({Event::Move, 0, p, {}});
}
void Input::buttonPressed(int b, Vec2 p) {
  queue_.push_back({Event::Press, b, p, {}});
}
void Input::buttonReleased(int b, Vec2 p) {
  queue_.push_back({Event::Release, b, p, {}});
}
void Input::touchEvent(int id, TouchPhase ph, Vec2 p) {
  queue_.push_back({Event::TouchEv, id, p, ph});
}
void Input::wheelScrolled(Vec2 notches) {
  queue_.push_back({Event::Wheel, 0, notches, {}});
}
void Input::backKey() {
  queue_.push_back({Event::Back, 0, {}, {}});
}
void Input::keyPressed(char key) {
  queue_.push_back({Event::KeyPress, key, {}, {}});
}
void Input::keyReleased(char key) {
  queue_.push_back({Event::KeyRelease, key, {}, {}});
}

void Input::beginFrame() {
  // held_ and keyHeld_ are not cleared here: they last until a release arrives.
  std::fill(std::begin(down_), std::end(down_), false);
  std::fill(std::begin(up_), std::end(up_), false);
  back_ = false;
  wheel_ = {};
  std::fill(std::begin(keyDown_), std::end(keyDown_), false);
  // Touches that ended last frame are gone; the others are still unless they move.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (auto& t : touches_) t.phase = TouchPhase::Stationary;

  for (const Event& e : queue_) {
    switch (e.kind) {
      case Event::Move:
        pointer_ = e.pos;
        break;
      case Event::Press:
        if (!valid(e.button)) break;
        pointer_ = e.pos;
        // A press and a release in one queue leave down_ and up_ true and held_ false, so a quick
        // click is not lost.
        down_[e.button] = held_[e.button] = true;
        break;
      case Event::Release:
        if (!valid(e.button)) break;
        pointer_ = e.pos;
        up_[e.button] = true;
        held_[e.button] = false;
        break;
      case Event::Wheel:
        wheel_ += e.pos;
        break;
      case Event::Back:
        back_ = true;
        break;
      case Event::KeyPress:
        if (int k = keyIndex(static_cast<char>(e.button)); k >= 0) keyDown_[k] = keyHeld_[k] = true;
        break;
      case Event::KeyRelease:
        if (int k = keyIndex(static_cast<char>(e.button)); k >= 0) keyHeld_[k] = false;
        break;
      case Event::TouchEv: {
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.fingerId == e.button; });
        if (it == touches_.end()) it = touches_.insert(touches_.end(), Touch{e.button, e.pos, e.phase});
        it->position = e.pos;
        it->phase = e.phase;
        const bool ends = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled;
        // Only a finger that begins while none drives the pointer takes over. A second finger
        // already down when the first lifts does not inherit it.
        if (e.phase == TouchPhase::Began && pointerFinger_ == kNoFinger) {
          pointerFinger_ = e.button;
          down_[0] = held_[0] = true;
        }
        if (e.button != pointerFinger_) break;
        pointer_ = e.pos;
        if (ends) {
          up_[0] = true;
          held_[0] = false;
          pointerFinger_ = kNoFinger;
        }
        break;
      }
    }
  }
  queue_.clear();
  for (int b = 0; b < kButtons; ++b)
    if (up_[b]) {
      unstepped_[b] = true;
      // This is the pointer after the whole queue: a release at (10, 10) followed by a move to
      // (50, 50) records (50, 50).
      unsteppedAt_[b] = pointer_;
    }
}

void Input::beginStep() {
  for (int b = 0; b < kButtons; ++b) {
    // Hands a release to one step: if two steps run in a frame, the second finds unstepped_ false.
    stepUp_[b] = std::exchange(unstepped_[b], false);
    stepUpAt_[b] = unsteppedAt_[b];
  }
}

void Input::endStep() {
  std::fill(std::begin(stepUp_), std::end(stepUp_), false);
}

void Input::forgetUnstepped() {
  std::fill(std::begin(unstepped_), std::end(unstepped_), false);
}

}  // namespace engine
