#pragma once
// The markers of the map's sound and music switches: each press flips that switch's flag and shows
// its "off" marker exactly when the flag is now set. The flags start from the stored switches.

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
}

class SettingMap2 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> soundoff;
  engine::Ref<engine::GameObject> musicoff;
  /// One flag per switch (a single shared flag would show the music as on right after the sound
  /// switch was pressed and the music switched off).
  bool isopenSound = false;
  bool isopenMusic = false;

  void start() override;
  void onclick2_sound();
  void onclick2_music();
};
