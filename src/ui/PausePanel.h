#pragma once
// The level's pause panel: while it is shown a running level stays paused (also after a dialog
// opened over it resumed play on closing). Closing the panel with its buttons resumes play.

#include "engine/component.h"

class PausePanel final : public engine::Component {
 public:
  void onEnable() override { hold(); }
  void update() override { hold(); }

 private:
  static void hold();
};
