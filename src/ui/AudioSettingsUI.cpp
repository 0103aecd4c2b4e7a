#include "ui/AudioSettingsUI.h"

#include "widgets/ui_lookup.h"

#include "engine/game_object.h"

void AudioSettingsUI::onEnable() {
  const std::string& name = gameObject().name();
  const char* key = name == "MusicOff" ? "Music" : name == "SoundOff" ? "Sound" : nullptr;
  if (!key || gameObject().children().empty()) return;
  // The marker is the child "Off" (drawn over the icon), else the first child.
  engine::GameObject* marker = gameObject().findChild("Off");
  if (!marker) marker = gameObject().children().front();
  marker->setActive(widgets::storedInt(key, 1) == 0);
}
