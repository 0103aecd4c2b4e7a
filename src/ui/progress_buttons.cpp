/*
 * Carries the player's progress between the settings store and a single file, and tells the player
 * how it went. Both directions share one path and do nothing without a store. A successful import
 * refreshes the profile first and restarts the scene after that.
 */
#include "ui/progress_buttons.h"

#include "profile/InitScript.h"
#include "profile/progress_transfer.h"
#include "ui/Notice.h"

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "engine/store/settings_store.h"

#include <filesystem>
#include <string>

namespace ui {

namespace {

std::filesystem::path progressFile(engine::Engine& e) {
  engine::PlatformServices* p = e.platform();
  // Without platform services the file lies in the working directory.
  return (p ? p->dataDir : std::filesystem::path(".")) / kProgressFileName;
}

}  // namespace

void exportProgress(engine::Engine& e) {
  engine::SettingsStore* store = e.store();
  if (!store) return;
  const std::filesystem::path file = progressFile(e);
  std::string problem;
  if (progress::exportTo(*store, file, problem)) {
    Notice::Show("Progress saved to " + file.string());
  } else {
    // The reason goes to the log only; the notice names just the file.
    engine::log::error("ui", "cannot export the progress: '{}' {}", file.string(), problem);
    Notice::Show("Could not save the progress to " + file.string());
  }
}

void importProgress(engine::Engine& e) {
  engine::SettingsStore* store = e.store();
  if (!store) return;
  const std::filesystem::path file = progressFile(e);
  std::string problem;
  // A refusal returns before the profile or the scene is touched, so play goes on as it was.
  if (!progress::importFrom(*store, file, problem)) {
    engine::log::error("ui", "cannot import the progress: '{}' {}", file.string(), problem);
    Notice::Show("Progress not read: " + file.filename().string() + " " + problem);
    return;
  }
  // The scene's profile saves its class-wide values when the scene ends; they must be the new ones.
  InitScript::LoadSaved(*store);
  // Loading the scene by its own name restarts it, so its objects are built again from the
  // imported values.
  e.loadScene(e.sceneName());
  engine::log::info("ui", "progress read from '{}'", file.string());
}

}  // namespace ui
