#pragma once
// A one-button mute of the sound effects, kept under "Muted" apart from the "Sound" and "Music"
// switches; the button shows one of its two pictures.

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
}

class SounDMusic : public engine::Component {
 public:
  engine::Ref<engine::GameObject> audioOnIcon;
  engine::Ref<engine::GameObject> audioOffIcon;

  /// Shows the stored state when the screen opens: "Muted" 1 is silent.
  void start() override;
  void ToggleSound();
  void ToggleMusic();

 private:
  /// Applies "Muted": not 0 gives the sound switch's volume with the off picture, 0 volume 0 with
  /// the on picture.
  void apply(int muted);
};
