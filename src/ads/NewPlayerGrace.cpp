/*
 * Decides from the settings and the stored star counts whether a new player's adverts must wait.
 * Nothing is cached, so each question about won levels goes through the store's keys again.
 */
#include "ads/NewPlayerGrace.h"

#include "ads/LevelEditorBase.h"
#include "profile/InitScript.h"

#include "engine/engine.h"
#include "engine/store/settings_store.h"

#include <string_view>

namespace {

bool isStarsKey(std::string_view key) {
  constexpr std::string_view prefix = "Level.", suffix = ".StarsCount";
  // Strictly longer, so something must stand between the two: "Level.7.StarsCount" counts,
  // "Level..StarsCount" does not.
  return key.size() > prefix.size() + suffix.size() && key.starts_with(prefix) && key.ends_with(suffix);
}

bool fewerWonThanGrace() {
  const LevelEditorBase* settings = LevelEditorBase::THIS;
  // With a grace of 3, two won levels still hold and the third releases.
  return settings && settings->graceLevelsWon > 0 && NewPlayerGrace::levelsWon() < settings->graceLevelsWon;
}

}  // namespace

int NewPlayerGrace::levelsWon() {
  if (!engine::Engine::hasCurrent()) return 0;
  const engine::SettingsStore* store = engine::current().store();
  if (!store) return 0;
  int won = 0;
  for (const std::string& key : store->keys())
    if (isStarsKey(key) && store->getInt(key, 0) > 0) ++won;
  return won;
}

bool NewPlayerGrace::holdsInterstitials() {
  return fewerWonThanGrace();
}

bool NewPlayerGrace::holdsRateUs() {
  return fewerWonThanGrace();
}

bool NewPlayerGrace::holdsBannerAndPromotion() {
  const LevelEditorBase* settings = LevelEditorBase::THIS;
  return settings && settings->graceFirstStart && InitScript::firstStart;
}
