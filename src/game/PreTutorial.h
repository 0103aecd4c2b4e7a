#pragma once
// The pre-level popup on "Canvas/PreTutorial": shows the picture of the level's mode.

#include "engine/component.h"
#include "engine/render/sprite.h"

#include <array>

class PreTutorial : public engine::Component {
 public:
  /// One picture per ModeGame value.
  std::array<engine::SpritePtr, 3> pictures;

  void onEnable() override;
  /// The popup's button: back to play.
  void Stop();
};
