#pragma once
// What the notices tell the player, in one place: short plain sentences that name a place as the
// player knows it ("in your hexpop folder"); full paths and reasons go to the log instead.

#include "engine/platform/share_service.h"

#include <filesystem>
#include <string>

namespace notice {

/// "screenshot.png in your hexpop folder": `file` as the player finds it in the data folder.
std::string inYourFolder(const std::filesystem::path& dataDir, const std::filesystem::path& file);

/// Where a share went; empty when the system's share sheet took it (it speaks for itself).
std::string shared(const std::filesystem::path& dataDir, const engine::SharedPlace& place);
/// A text share went to the clipboard.
std::string copied();
/// A share was kept as a file.
std::string savedTo(const std::filesystem::path& dataDir, const std::filesystem::path& file);
/// A share went to the browser's downloads under `name`.
std::string downloaded(const std::filesystem::path& name);
std::string shareFailed();
std::string pictureFailed();
/// The gem shop's video, when none is ready.
std::string noVideo();
std::string progressSaved(const std::filesystem::path& dataDir, const std::filesystem::path& file);
/// A backup went to the browser's downloads under `name`.
std::string progressDownloaded(const std::filesystem::path& name);
std::string progressNotSaved();
/// Restore pressed with no backup in the folder: nothing went wrong, there is just nothing yet.
std::string nothingToRestore(const std::filesystem::path& dataDir, const std::filesystem::path& file);
/// A backup was read: the scene starts again with it.
std::string progressRestored();
/// The gems given once on reaching a gift level.
std::string levelGift(int level);
/// The "Ending" popup's words once all `levels` levels are won.
std::string everyLevelDone(int levels);
/// A backup that cannot be used (damaged, from a newer game): nothing was changed.
std::string progressRefused();
/// A browser that keeps nothing (storage refused): the game plays on in memory.
std::string progressNotKept();
/// A browser that refused a write it took before (a full quota).
std::string progressWriteRefused();
/// A second browser tab of the game.
std::string anotherTab();

}  // namespace notice
