#pragma once
// Placeholder until the Box2D world lands.

namespace engine {
class Engine;
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& e) : engine_(e) {}
  /// One fixed step: moved colliders follow their transforms, the world steps,
  /// bodies write back to transforms, then contacts are delivered.
  void step(float /*dt*/) {}
 private:
  Engine& engine_;
};
}  // namespace engine
