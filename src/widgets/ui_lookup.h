#pragma once
// Small lookups the menus share: popups under "Canvas", the store, the common clips.

#include <string_view>

namespace engine {
class GameObject;
class SettingsStore;
}  // namespace engine

namespace widgets {

/// The child `name` of the scene's "Canvas", shown or not; nullptr when there is none.
engine::GameObject* canvasChild(std::string_view name);
/// True when that child exists and is switched on.
bool canvasChildShown(std::string_view name);
/// Switches the child on or off; a missing one is logged.
void showCanvasChild(std::string_view name, bool on);
/// The running program's settings store (nullptr in bare tests).
engine::SettingsStore* store();
/// The first object named `name` below `root` (depth first, hidden ones too); nullptr when none.
engine::GameObject* descendant(const engine::GameObject& root, std::string_view name);
/// The stored int, or `fallback` without a store.
int storedInt(std::string_view key, int fallback = 0);
/// Stores the value and makes it durable at once.
void storeInt(std::string_view key, int value);
/// The `click` clip of the sound holder.
void playClick();
/// Entry `i` of the sound holder's `swish` list.
/// True when the running scene has this name.
bool inScene(std::string_view name);

}  // namespace widgets
