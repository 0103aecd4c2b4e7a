/*
 * Moves the player's progress between the settings store and a backup file. Export writes a draft
 * file first and then hands it to the platform, which decides where it stays. Import asks the
 * platform for a file and goes on in a callback, which may run much later, so the scene's name is
 * remembered at the press and compared before anything is read. Outcomes are told through Notice,
 * except a closed picker and a late answer, which are only logged.
 */
#include "ui/progress_buttons.h"

#include "profile/InitScript.h"
#include "profile/progress_transfer.h"
#include "ui/Notice.h"
#include "ui/notice_texts.h"

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "engine/store/settings_store.h"

#include <filesystem>
#include <optional>
#include <string>

namespace ui {

namespace {

using Found = engine::BackupFiles::Found;

// Anything that is not a download is worded as a file in the data folder.
std::string sayKept(const std::filesystem::path& dataDir, const engine::SharedPlace& place) {
  if (place.kind == engine::SharedPlace::Kind::Download) return notice::progressDownloaded(place.file);
  return notice::progressSaved(dataDir, place.file);
}

// Runs when the platform has an answer. The checks come before the import, so each early return up
// to there leaves the store untouched.
void restoreFrom(engine::Engine& e, const std::filesystem::path& dataDir, const std::string& scene,
                 const Found& found) {
  // Fetched again here because the answer may come long after importProgress checked it.
  engine::SettingsStore* store = e.store();
  if (!store) return;
  if (found.kind == Found::Kind::NoneChosen) {
    engine::log::info("ui", "no progress to import: no file was chosen");
    return;
  }
  if (found.kind == Found::Kind::NoneYet) {
    // Nothing went wrong: nothing was backed up here yet.
    engine::log::info("ui", "no progress to import: '{}' does not exist", found.file.string());
    Notice::Show(notice::nothingToRestore(dataDir, found.file));
    return;
  }
  if (e.sceneName() != scene) {
    // A picker answered late, after the game moved on (into a level, whose values are in play).
    engine::log::warn("ui", "progress not imported: the game went on from '{}' to '{}' meanwhile", scene,
                      e.sceneName());
    return;
  }
  std::string problem;
  if (!progress::importFrom(*store, found.file, problem)) {
    engine::log::error("ui", "cannot import the progress: '{}' {}", found.file.string(), problem);
    Notice::Show(notice::progressRefused());
    return;
  }
  // The scene's profile saves its class-wide values when the scene ends; they must be the new ones.
  InitScript::LoadSaved(*store);
  // The order matters: the store is filled first, then the profile's class-wide values are read
  // from it, and only then is the scene loaded again. Without the middle step the ending scene
  // would save its old values over the imported ones.
  e.loadScene(e.sceneName());
  // The present scene is about to be replaced, so the message is left for the one that follows.
  Notice::ShowInNextScene(notice::progressRestored());
  engine::log::info("ui", "progress read from '{}'", found.file.string());
}

}  // namespace

void exportProgress(engine::Engine& e) {
  engine::SettingsStore* store = e.store();
  engine::PlatformServices* p = e.platform();
  if (!store || !p) return;
  // The draft is only where the export is written; `keep` below settles the final place, which is
  // why the notice uses `place` and not `file`.
  const std::filesystem::path file = p->backups->draft(p->dataDir, kProgressFileName);
  std::string problem;
  if (!progress::exportTo(*store, file, problem)) {
    engine::log::error("ui", "cannot export the progress: '{}' {}", file.string(), problem);
    Notice::Show(notice::progressNotSaved());
    return;
  }
  const std::optional<engine::SharedPlace> place = p->backups->keep(file, kProgressFileName);
  if (!place) {
    Notice::Show(notice::progressNotSaved());
    return;
  }
  engine::log::info("ui", "progress saved to '{}'", place->file.string());
  Notice::Show(sayKept(p->dataDir, *place));
}

void importProgress(engine::Engine& e) {
  engine::PlatformServices* p = e.platform();
  if (!e.store() || !p) return;
  p->backups->find(p->dataDir, kProgressFileName,
                   [&e, dataDir = p->dataDir, scene = e.sceneName()](const Found& found) {
                     restoreFrom(e, dataDir, scene, found);
                   });
}

}  // namespace ui
