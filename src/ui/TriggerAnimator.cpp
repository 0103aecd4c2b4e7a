/*
 * Turns a trigger name into a short scale tween that replaces those still running on the object.
 */
#include "ui/TriggerAnimator.h"

#include "engine/engine.h"

void TriggerAnimator::SetTrigger(const std::string& trigger) {
  last_ = trigger;
  bool lift = trigger.ends_with("_Idel");
  float s = lift ? kLift : 1.0f;
  engine().tweens().cancelAll(gameObject());
  engine().tweens().scaleTo(gameObject(), {s, s}, 0.15f, engine::Ease::QuadInOut);
}
