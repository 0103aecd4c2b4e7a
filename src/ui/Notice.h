#pragma once
// A short line for the player at the bottom of the screen ("Screenshot saved to ..."), on the
// object "Notice" under "Canvas"; it hides itself after a few seconds.

#include "engine/component.h"

#include <string>

class Notice : public engine::Component {
 public:
  static constexpr float kSeconds = 3.5f;

  /// Shows `text` on the scene's notice (logged when the scene has none).
  static void Show(const std::string& text);

  void onEnable() override;
};
