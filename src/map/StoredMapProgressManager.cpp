/*
 * Keeps star counts per level under keys built by GetLevelKey. Loading, saving and clearing fetch
 * the store anew on each call, and without one they read 0 or do nothing.
 */
#include "map/StoredMapProgressManager.h"

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/store/settings_store.h"

#include <fmt/format.h>

namespace {

// The store of the running program; none in tools that run without one.
engine::SettingsStore* store() {
  if (!engine::Engine::hasCurrent()) return nullptr;
  engine::SettingsStore* s = engine::Engine::current().store();
  // Static, so the missing store is reported once per run and not on each load or save.
  static bool reported = false;
  if (!s && !reported) {
    reported = true;
    engine::log::warn("map", "no settings store: the map's progress is not kept");
  }
  return s;
}

}  // namespace

std::string StoredMapProgressManager::GetLevelKey(int number) {
  return fmt::format("Level.{:03}.StarsCount", number);
}

int StoredMapProgressManager::LoadLevelStarsCount(int level) {
  engine::SettingsStore* s = store();
  // A level without a saved count reads as 0 stars, the same as one that was cleared.
  return s ? s->getInt(GetLevelKey(level), 0) : 0;
}

void StoredMapProgressManager::SaveLevelStarsCount(int level, int starsCount) {
  if (engine::SettingsStore* s = store()) s->setInt(GetLevelKey(level), starsCount);
}

void StoredMapProgressManager::ClearLevelProgress(int level) {
  if (engine::SettingsStore* s = store()) s->deleteKey(GetLevelKey(level));
}
