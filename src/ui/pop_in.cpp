/*
 * Scales its object from `from` to full size over `seconds`, starting again at each enable.
 */
#include "ui/pop_in.h"

#include "engine/engine.h"

#include <algorithm>
#include <cmath>

void PopIn::onEnable() {
  age_ = 0;
  transform().setLocalScale({from, from});
}

void PopIn::update() {
  if (age_ >= seconds) return;
  age_ += engine().time().deltaTime;
  // The clamp makes the last step land on scale 1 exactly, however long the frame.
  float t = std::clamp(age_ / seconds, 0.0f, 1.0f);
  // Back-out: overshoots by about a tenth, then settles at 1.
  constexpr float kBack = 1.7f;
  // u runs from -1 to 0. Halfway, u = -0.5 gives eased = 1 - 0.3375 + 0.425 = 1.0875, so from 0.6
  // the scale is already 1.035.
  float u = t - 1;
  float eased = 1 + (kBack + 1) * u * u * u + kBack * u * u;
  float s = from + (1 - from) * eased;
  transform().setLocalScale({s, s});
}
