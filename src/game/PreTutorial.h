#pragma once
// The pre-level popup on "Canvas/PreTutorial": shows the picture of the level's mode and its goal
// (level/goal_text.h, as the map's play popup says it) in the child "Text". It opens as
// soon as the level is read; while the field is still being prepared its "Play" button is shown
// dimmed and takes no tap, and it fades in once the game state reaches PreTutorial, so a tap
// either starts the level or visibly does nothing.

#include "engine/component.h"
#include "engine/render/sprite.h"

#include <array>
#include <string>

class PreTutorial : public engine::Component {
 public:
  /// One picture per ModeGame value.
  std::array<engine::SpritePtr, 3> pictures;
  /// Opacity of the "Play" button while it waits, and the time it takes to fade in.
  static constexpr float kWaitingAlpha = 0.35f;
  static constexpr float kFadeIn = 0.2f;

  void onEnable() override;
  void update() override;
  /// The popup's button: back to play.
  void Stop();
  /// True once the "Play" button takes taps.
  bool ready() const { return ready_; }

 private:
  void setPlayButton(bool interactable, float alpha);
  bool ready_ = false;
  double readySince_ = 0;
};
