/*
 * Emits whole particles at a steady average rate by carrying the unspent fraction between frames:
 * at 40 per second, two frames of 0.016 s owe 1.28, so one is emitted and 0.28 stays owed.
 */
#include "ball/BoostTrail.h"

#include "engine/engine.h"
#include "engine/render/particle_burst.h"

void BoostTrail::update() {
  auto* burst = gameObject().getComponent<engine::ParticleBurst>();
  if (!burst) return;
  owed_ += rate * engine().time().deltaTime;
  int n = static_cast<int>(owed_);
  if (n <= 0) return;
  owed_ -= static_cast<float>(n);
  burst->emit(n);
}
