#pragma once
// Refills lives over time, also while the game was closed, and shows the countdown on its label
// ("14:59", or "FULL" at the cap).

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class UIText;
}

class LIFESAddCounter : public engine::Component {
 public:
  engine::Ref<engine::UIText> text;
  /// One life's refill period, 15 minutes.
  static constexpr float kRefillSeconds = 900;
  float TotalTimeForRestLife = kRefillSeconds;
  bool startTimer = false;

  void awake() override;
  void update() override;
  void onEnable() override { startTimer = false; }
  void onDisable() override;
  void onApplicationPause(bool paused) override;

  /// Grants what the time away earned; true when the countdown then runs.
  bool CheckOfflineTime();
  /// Runs the countdown down by `seconds`; at most one life per call.
  void Advance(float seconds);

 private:
  void showLabel();
};
