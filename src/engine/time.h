#pragma once
// Game time, advanced by the frame loop only (never the wall clock).

namespace engine {

struct Time {
  /// Game seconds since the engine started.
  double time = 0;
  /// Seconds of this frame; inside a physics step, the fixed step.
  float deltaTime = 0;
  float frameDeltaTime = 0;
  static constexpr float fixedDeltaTime = 0.02f;
  /// Game time reached by the physics steps.
  double fixedTime = 0;
  long frameCount = 0;
  bool inPhysicsStep = false;
  /// Wall-clock frames longer than this are cut, so a stall does not burst physics.
  static constexpr float maxFrameDelta = 1.0f / 3.0f;
};

}  // namespace engine
