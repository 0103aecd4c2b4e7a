#pragma once
// The level's settings button (top right) and the pause panel it opens.

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace menu {

/// The round settings button "Settings/settingBtn" and the popup "MenuSettings" it opens: the
/// level and its score so far ("LevelTextPause", "Scor"), the sound, music and comfort switches, both
/// shares, Resume and the way to the map. The level stays paused while the panel is shown.
void buildPauseSettings(engine::Engine& e, engine::GameObject& canvas);

}  // namespace menu
