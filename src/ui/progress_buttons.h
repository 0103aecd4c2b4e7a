#pragma once
// The settings panel's "Export" and "Import" (captioned "Back up" and "Restore"): the player's
// progress as a file to carry to another machine (the same file as `hexpop --export-progress`). Where
// the file goes and comes from is the platform's (engine::BackupFiles): the data folder on a desktop,
// the downloads and the file picker in a browser.

namespace engine {
class Engine;
}

namespace ui {

/// The file's name: in the data folder on a desktop; a browser's download is named after it.
inline constexpr const char* kProgressFileName = "progress.json";

/// Writes the progress out and says where on the scene's notice.
void exportProgress(engine::Engine& e);
/// Looks for a backup (in a browser: opens the file picker; call it from the tap). When one is
/// taken, the profile reads the new values and the scene starts again with them; when there is
/// none, or it is refused, nothing changes and the notice says so (the reason goes to the log).
/// Closing the picker says nothing.
void importProgress(engine::Engine& e);

}  // namespace ui
