#include "ads/ad_rewards.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/log.h"
#include "engine/store/settings_store.h"

#include <string>

namespace ads {

namespace {
constexpr int kMaxLifes = 5;
engine::SettingsStore* store() {
  return engine::Engine::hasCurrent() ? engine::current().store() : nullptr;
}
}  // namespace

void grantGems(int gems) {
  if (Rewards::addGems) return Rewards::addGems(gems);
  if (auto* s = store()) s->setInt("Gems", s->getInt("Gems", 0) + gems);
}

void grantLifes() {
  if (Rewards::restoreLifes) return Rewards::restoreLifes();
  if (auto* s = store()) s->setInt("Lifes", kMaxLifes);
}

void closeMenu(const char* menu) {
  if (Rewards::closeMenu) return Rewards::closeMenu(menu);
  if (!engine::Engine::hasCurrent()) return;
  if (engine::GameObject* m = engine::current().find(std::string("Canvas/") + menu)) m->setActive(false);
}

}  // namespace ads
