#include "ui/PopIn.h"

#include "engine/engine.h"

#include <algorithm>
#include <cmath>

namespace {

// In eighths: a text on it is drawn (and kept) for each size it is shown at.
float stepped(float scale) {
  return std::round(scale * 8) / 8;
}

}  // namespace

void PopIn::onEnable() {
  age_ = 0;
  transform().setLocalScale({stepped(from), stepped(from)});
}

void PopIn::update() {
  if (age_ >= seconds) return;
  age_ += engine().time().deltaTime;
  float t = std::clamp(age_ / seconds, 0.0f, 1.0f);
  // Back-out: overshoots by about a tenth, then settles at 1.
  constexpr float kBack = 1.7f;
  float u = t - 1;
  float eased = 1 + (kBack + 1) * u * u * u + kBack * u * u;
  float s = stepped(from + (1 - from) * eased);
  transform().setLocalScale({s, s});
}
