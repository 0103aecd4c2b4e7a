#pragma once
// The small sound corners: the map's (a button that shows and hides its sound and music switches)
// and the start screen's one-button mute.

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace menu {

/// "SoundCorner" at the bottom left of the map: the toggle "SettingMap" shows the switches "SoundOff"
/// and "MusicOff" above it (the real switches, stored under "Sound" and "Music"), whose markers
/// `SettingMap2` keeps.
void buildMapSoundCorner(engine::Engine& e, engine::GameObject& canvas);

/// "Mute" at the bottom left of the start screen (`lift` higher, clear of a banner): silences the
/// sound effects there ("Muted").
void buildMuteButton(engine::Engine& e, engine::GameObject& canvas, float lift = 0);

}  // namespace menu
