#pragma once
// The settings panel's "Export" and "Import" (captioned "Back up" and "Restore"): the player's
// progress as a file in the data folder, to carry to another machine (the same file as
// `hexpop --export-progress`).

namespace engine {
class Engine;
}

namespace ui {

/// The file both buttons use, in the data folder.
inline constexpr const char* kProgressFileName = "progress.json";

/// Writes the progress to the data folder and says where on the scene's notice.
void exportProgress(engine::Engine& e);
/// Reads the progress file of the data folder. When it is taken, the profile reads the new values
/// and the scene starts again with them; when there is none, or it is refused, nothing changes and
/// the notice says so (the reason goes to the log).
void importProgress(engine::Engine& e);

}  // namespace ui
