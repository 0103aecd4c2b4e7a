/*
 * Creates particles in one go and ages them on each update until they die. emit draws its random
 * values in a fixed order, so changing that order changes what a seeded run shows. update moves
 * the particles, drops the dead and only then checks whether to destroy the object.
 */
#include "engine/render/particle_burst.h"

#include "engine/engine.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ParticleBurst::start() {
  // An emit called before start already counts, so the burst is not doubled.
  if (emitOnStart && !emitted_) emit();
}

void ParticleBurst::emit(int n) {
  if (n < 0) n = count;
  emitted_ = true;
  Random& rnd = engine().random();
  Vec2 origin = transform().position();
  for (int i = 0; i < n; ++i) {
    Particle p;
    p.position = origin;
    float angle = direction + rnd.range(-spread * 0.5f, spread * 0.5f);
    float speed = rnd.range(std::min(speedMin, speedMax), std::max(speedMin, speedMax));
    p.velocity = rotate({speed, 0}, angle);
    // The floor keeps age / lifetime from dividing by zero.
    p.lifetime =
        std::max(1e-3f, rnd.range(std::min(lifetimeMin, lifetimeMax), std::max(lifetimeMin, lifetimeMax)));
    p.color = lerp(colorMin, colorMax, rnd.value());
    p.rotation = rnd.range(0.0f, 360.0f);
    p.spin = rnd.range(-spinMax, spinMax);
    particles_.push_back(p);
  }
}

void ParticleBurst::update() {
  float dt = engine().time().deltaTime;
  // The power makes drag independent of frame rate: damping 0.25 keeps half the velocity over 0.5
  // s, in one step or two.
  float keep = damping >= 1 ? 1 : std::pow(std::max(damping, 0.0f), dt);
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.velocity *= keep;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (autoDestroy && finished() && !selfDestroyQueued_) {
    selfDestroyQueued_ = true;
    engine().destroy(&gameObject());
  }
}

float ParticleBurst::sizeOf(const Particle& p) const {
  float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  return sizeStart + (sizeEnd - sizeStart) * t;
}

Color ParticleBurst::colorOf(const Particle& p) const {
  Color c = p.color;
  if (fade) c.a *= 1 - std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  return c;
}

}  // namespace engine
