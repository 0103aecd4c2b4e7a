#pragma once
// The lives and gems panels answer a touch anywhere: lifted while the finger is down.

#include "engine/component.h"
#include "engine/ref.h"

class TriggerAnimator;

class animationClick : public engine::Component {
 public:
  engine::Ref<TriggerAnimator> HelthAnim;
  engine::Ref<TriggerAnimator> Gems;
  void update() override;
};
