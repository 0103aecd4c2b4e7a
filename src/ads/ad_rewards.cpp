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

engine::GameObject* underCanvas(std::string_view name) {
  if (!engine::Engine::hasCurrent()) return nullptr;
  engine::GameObject* canvas = engine::current().find("Canvas");
  return canvas ? canvas->findChild(name) : nullptr;
}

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
  if (engine::GameObject* m = underCanvas(menu)) m->setActive(false);
}

}  // namespace ads
