#pragma once
// The "off" marker of a sound or music switch ("SoundOff", "MusicOff"): its child "Off", or its
// first child, shown exactly when the stored switch is off.

#include "engine/component.h"

class AudioSettingsUI : public engine::Component {
 public:
  void onEnable() override;
};
