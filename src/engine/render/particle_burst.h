#pragma once
// A burst of particles emitted all at once (on start by default) and simulated in update() on
// game time with the engine's Random. Particles live in world space: moving the object after
// the burst does not drag them along.

#include "engine/art/color.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/sprite.h"

#include <string>
#include <vector>

namespace engine {

struct Particle {
  Vec2 position;  ///< world
  Vec2 velocity;  ///< world units per second
  float age = 0;
  float lifetime = 1;
  float rotation = 0;  ///< degrees
  float spin = 0;      ///< degrees per second
  Color color = Color::white();
};

class ParticleBurst : public Component {
 public:
  DrawRole drawRole() const override { return DrawRole::Particles; }
  int count = 20;
  SpritePtr sprite;  ///< null: Sprite::softDot()
  /// Each particle takes a colour between these two (same value: one colour).
  Color colorMin = Color::white();
  Color colorMax = Color::white();
  float speedMin = 1, speedMax = 3;  ///< world units per second, random direction within the cone
  /// Emission cone: centre direction in degrees (0 = +x) and full spread (360 = every way).
  float direction = 90, spread = 360;
  float lifetimeMin = 0.5f, lifetimeMax = 1.0f;
  /// Downward acceleration in world units per second² (negative pushes up).
  float gravity = 0;
  /// Velocity kept per second (1 = no drag).
  float damping = 1;
  /// World size at birth and at death, linearly in between.
  float sizeStart = 0.3f, sizeEnd = 0.05f;
  float spinMax = 0;  ///< random spin in ±spinMax degrees per second
  /// Alpha goes linearly to 0 over the lifetime.
  bool fade = true;
  bool emitOnStart = true;
  /// Destroy the object once every emitted particle has died.
  bool autoDestroy = true;
  std::string sortingLayer = "Effects";
  int sortingOrder = 0;

  /// Emits `n` more particles at the object's world position (`count` when n < 0).
  void emit(int n = -1);
  const std::vector<Particle>& particles() const { return particles_; }
  bool hasEmitted() const { return emitted_; }
  /// Emitted and every particle has died.
  bool finished() const { return emitted_ && particles_.empty(); }
  /// Current world size of a particle.
  float sizeOf(const Particle& p) const;
  /// Current colour (with fade) of a particle.
  Color colorOf(const Particle& p) const;

  void start() override;
  void update() override;

 private:
  std::vector<Particle> particles_;
  bool emitted_ = false;
  bool selfDestroyQueued_ = false;
};

}  // namespace engine
