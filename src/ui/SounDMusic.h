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

  void ToggleSound();
  void ToggleMusic();

 private:
  /// Applies "Muted": not 0 gives volume 1 with the off picture, 0 volume 0 with the on picture.
  void apply(int muted);
};
