#pragma once
// The left-handed layout: the swap button with the waiting ball, the boosts and the settings
// button change sides; the board, the pots and the aim stay as they are.

#include "engine/component.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

/// The stored key of the left-handed layout (off by default).
inline constexpr const char* kLeftHandedKey = "LeftHanded";
bool leftHandedOn(engine::Engine& engine);
/// Stores the choice and moves everything at once (the launcher as soon as it is at rest).
void setLeftHanded(engine::Engine& engine, bool on);
/// Puts a freshly built screen on the stored side.
void placeForHand(engine::Engine& engine);

/// Moves the launcher's waiting slot, its base and the swap button, with the balls they hold,
/// when the launcher is at rest, so no glide or swap in flight ends in the wrong place.
class LauncherSide : public engine::Component {
 public:
  bool wanted = false;
  void update() override;
  /// Moves now, whatever the launcher is doing (while the screen is built).
  void moveNow();

 private:
  bool applied_ = false;
};
