#pragma once
// A small stand-in for an animation controller: named triggers start short scale animations of its
// object ("..._Idel" lifts it a little, "..._Hide" puts it back).

#include "engine/component.h"

#include <string>

class TriggerAnimator : public engine::Component {
 public:
  static constexpr float kLift = 1.04f;
  void SetTrigger(const std::string& trigger);
  const std::string& lastTrigger() const { return last_; }

 private:
  std::string last_;
};
