#pragma once
// The online check of the game screen: one ping, polled every frame for at most `waitingTime`
// seconds of game time; online lifts the pots half a unit. Never blocks a frame.

#include "engine/component.h"
#include "engine/platform/ping.h"

#include <memory>
#include <string>

class ChangePOT_PosInPLAYScr : public engine::Component {
 public:
  static constexpr float kLift = 0.5f;

  engine::GameObject* PotGroup = nullptr;
  /// A mobile-data connection does not count as online (a desktop cannot tell them apart).
  static constexpr bool allowCarrierDataNetwork = false;
  /// A literal address (from LevelEditorBase): resolving a name would block the frame.
  std::string pingAddress;
  float waitingTime = 2.0f;
  std::unique_ptr<engine::Ping> ping;
  double pingStartTime = 0;

  enum class Check { Idle, Pinging, Online, Offline };
  Check check() const { return check_; }

  void start() override;
  void update() override;

 private:
  void offline();
  Check check_ = Check::Idle;
};
