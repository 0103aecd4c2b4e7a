#pragma once
// Progress in a browser. The data folder is Emscripten's IDBFS mounted at "/hexpop" and filled from
// IndexedDB before main starts (web_platform.js); the store's file is copied back whole after every
// write, and when the page is hidden or left, so a closed tab or a reload finds every change that
// was written. The file system is memory, so the store keeps its journal in memory too (no log file
// to copy out, no shared memory, no checkpoint thread).
//
// When the browser refuses IndexedDB (a private window that keeps nothing, blocked storage, a full
// quota) the game plays on with its changes in memory and the player is told once. A second tab of
// the game on the same progress (told by a Web Lock) is told so too. It writes nothing back, since a
// whole-file copy would put its older stars over the first tab's; it hands each change to the first
// tab instead, best values as raises, so stars and best scores stay the best of both as with two
// copies of the game on a desktop. Once the first tab is closed it reads the progress afresh and
// keeps it from then on.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class SettingsStore;
}

namespace engine::web {

/// The data folder: "/hexpop".
std::filesystem::path dataDir();

/// What the page found before main.
struct StorageState {
  /// Why nothing can be kept in this browser; empty while progress is kept.
  std::string problem;
  /// Another tab of the game holds the progress.
  bool anotherTab = false;
};
StorageState storageState();

/// What the player should hear of about their progress (the game words it).
enum class StorageNews {
  None,
  NotKept,       ///< the browser keeps nothing: progress lasts until the page is closed
  WriteRefused,  ///< a copy to IndexedDB was refused (a full quota): kept in memory meanwhile
  AnotherTab,    ///< another tab of the game keeps the progress
};
using Tell = std::function<void(StorageNews news)>;

/// Opens the store on "<data folder>/settings.db" with its journal in memory and copies the folder
/// back to IndexedDB after each write. Logs what `storageState` says and returns what the player
/// should hear now; later trouble (a write refused) is told through `tell`, once until writing works
/// again. Call once; `store` must stay alive until `forgetProgress`.
StorageNews keepProgress(SettingsStore& store, Tell tell);

/// The store is about to go (the run ends): changes from other tabs are no longer taken.
void forgetProgress();

}  // namespace engine::web
