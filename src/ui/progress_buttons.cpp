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
#include <string>

namespace ui {

namespace {

std::filesystem::path dataDir(engine::Engine& e) {
  engine::PlatformServices* p = e.platform();
  return p ? p->dataDir : std::filesystem::path(".");
}

}  // namespace

void exportProgress(engine::Engine& e) {
  engine::SettingsStore* store = e.store();
  if (!store) return;
  const std::filesystem::path file = dataDir(e) / kProgressFileName;
  std::string problem;
  if (progress::exportTo(*store, file, problem)) {
    engine::log::info("ui", "progress saved to '{}'", file.string());
    Notice::Show(notice::progressSaved(dataDir(e), file));
  } else {
    engine::log::error("ui", "cannot export the progress: '{}' {}", file.string(), problem);
    Notice::Show(notice::progressNotSaved());
  }
}

void importProgress(engine::Engine& e) {
  engine::SettingsStore* store = e.store();
  if (!store) return;
  const std::filesystem::path file = dataDir(e) / kProgressFileName;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    // Nothing went wrong: nothing was backed up here yet.
    engine::log::info("ui", "no progress to import: '{}' does not exist", file.string());
    Notice::Show(notice::nothingToRestore(dataDir(e), file));
    return;
  }
  std::string problem;
  if (!progress::importFrom(*store, file, problem)) {
    engine::log::error("ui", "cannot import the progress: '{}' {}", file.string(), problem);
    Notice::Show(notice::progressRefused());
    return;
  }
  // The scene's profile saves its class-wide values when the scene ends; they must be the new ones.
  InitScript::LoadSaved(*store);
  e.loadScene(e.sceneName());
  Notice::ShowInNextScene(notice::progressRestored());
  engine::log::info("ui", "progress read from '{}'", file.string());
}

}  // namespace ui
