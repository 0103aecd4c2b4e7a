#pragma once
// Makes a locked game visible: once the game has been Playing for 30 simulated seconds with no
// shot taken, no move spent and no change of state, one log line names what the launcher slots
// hold, and the run counts as stalled (--report adds "stalled": true).

#include "engine/component.h"

#include <string>

namespace engine {
class Engine;
}

namespace hexpop {

class StallGuard final : public engine::Component {
 public:
  static constexpr double kStallSeconds = 30;

  bool stalled() const { return stalled_; }
  void update() override;

 private:
  bool progressed();
  int shots_ = -1;
  float moves_ = -1;
  int state_ = -1;
  double since_ = 0;
  bool stalled_ = false;
};

/// Adds the guard to the running scene once (later calls find the first one).
void attachStallGuard(engine::Engine& engine);
/// True when the guard of the running scene has seen a stall.
bool stalled(const engine::Engine& engine);
/// What the three launcher slots and the controller's shot marks hold, on one line.
std::string launcherState();

}  // namespace hexpop
