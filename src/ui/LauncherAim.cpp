#include "ui/LauncherAim.h"

#include "ball/DrawLine.h"

#include "engine/engine.h"

#include <cmath>
#include <numbers>

void LauncherAim::update() {
  if (!line_) line_ = engine().findComponent<DrawLine>();
  if (line_ && line_->draw) {
    // The shot's own way, in either aiming mode.
    engine::Vec2 d = line_->aimDirection();
    target_ = std::atan2(-d.x, d.y) * 180.0f / std::numbers::pi_v<float>;
  }
  float now = transform().rotation();
  // Settled: leave the transform alone, so a still screen stays still.
  if (std::abs(target_ - now) < 0.05f) return;
  float step = 1.0f - std::exp(-follow * engine().time().deltaTime);
  transform().setRotation(now + (target_ - now) * step);
}
