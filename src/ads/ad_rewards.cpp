/*
 * Delivers rewards to receivers looked up afresh on each call: the profile through its instance,
 * menus by name under "Canvas". No pointer is kept between calls, so a scene change cannot leave a
 * stale one here. A missing profile or continue offer costs the reward and logs a warning.
 */
#include "ads/ad_rewards.h"

#include "ads/RewardMenu.h"
#include "profile/InitScript.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/log.h"

namespace ads {

namespace {
RewardMenu* menuController(std::string_view menu) {
  engine::GameObject* m = underCanvas(menu);
  return m ? m->getComponentInChildren<RewardMenu>(true) : nullptr;
}
}  // namespace

engine::GameObject* underCanvas(std::string_view name) {
  if (!engine::Engine::hasCurrent()) return nullptr;
  engine::GameObject* canvas = engine::current().find("Canvas");
  return canvas ? canvas->findChild(name) : nullptr;
}

void grantGems(int gems) {
  if (InitScript::Instance)
    InitScript::Instance->AddGems(gems);
  else
    engine::log::warn("ads", "no profile to add {} gems to", gems);
}

void grantLifes() {
  if (InitScript::Instance)
    InitScript::Instance->RestoreLifes();
  else
    engine::log::warn("ads", "no profile to refill the lives of");
}

void goOnFailed() {
  if (RewardMenu* offer = menuController("MenuPreGameOver"))
    offer->GoOnFailed();
  else
    engine::log::warn("ads", "no continue offer to continue the level from");
}

void closeMenu(std::string_view menu) {
  engine::GameObject* m = underCanvas(menu);
  // An absent or hidden menu is left alone, so `CloseMenu` runs only on one that is showing.
  if (!m || !m->activeInHierarchy()) return;
  // A menu without a controller is simply hidden.
  if (RewardMenu* controller = menuController(menu))
    controller->CloseMenu();
  else
    m->setActive(false);
}

}  // namespace ads
