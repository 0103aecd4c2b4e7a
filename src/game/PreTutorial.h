#pragma once
// The pre-level popup on "Canvas/PreTutorial": shows the picture of the level's mode.

#include "engine/component.h"
#include "engine/render/sprite.h"

#include <array>
#include <string>

class PreTutorial : public engine::Component {
 public:
  /// One picture per ModeGame value.
  std::array<engine::SpritePtr, 3> pictures;
  /// One goal sentence per mode, shown in the child "Text".
  std::array<std::string, 3> goals;

  void onEnable() override;
  /// The popup's button: back to play.
  void Stop();
};
