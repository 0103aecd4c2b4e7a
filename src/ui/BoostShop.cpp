/*
 * Offers one boost at a time: SetBoost keeps the type and fills the widgets from the arrays at
 * that index, and BuyBoost hands the same type and its price to the AnimationManager on this
 * object. The gem count is read from the store again in each update, so it follows a purchase.
 */
#include "ui/BoostShop.h"

#include "ball/Grid.h"
#include "game/GamePlay.h"
#include "game/mainscript.h"
#include "profile/InitScript.h"
#include "ui/AnimationManager.h"
#include "widgets/ui_lookup.h"

#include "engine/game_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace {
size_t indexOf(BoostType t) {
  return static_cast<size_t>(t);
}
}  // namespace

bool BoostShop::canTake(BoostType type) {
  if (type == BoostType::FiveBallsBoost) return true;
  Grid* slot = mainscript::catapult();
  engine::GameObject* waiting = slot ? slot->Busy() : nullptr;
  // A boosted ball is tagged "Ball"; a second boost on it would be lost.
  return waiting && waiting->tag() != "Ball";
}

void BoostShop::SetBoost(BoostType _boostType) {
  GamePlay::request(GameState::Pause);
  boostType = _boostType;
  gameObject().setActive(true);
  size_t i = indexOf(boostType);
  if (icon) icon->sprite = icons[i];
  if (title) title->text = titles[i];
  if (description) description->text = descriptions[i];
  if (price) price->text = std::to_string(prices[i]);
}

void BoostShop::BuyBoost() {
  // The popup's object must also carry an AnimationManager; without one the press does nothing.
  if (auto* menu = gameObject().getComponent<AnimationManager>())
    menu->BuyBoost(boostType, prices[indexOf(boostType)]);
}

void BoostShop::update() {
  if (usersCoins) usersCoins->text = std::to_string(ui::storedInt("Gems"));
  // SetBoost asks for the pause once, on opening; this repeats the request for as long as the
  // popup updates.
  GamePlay::request(GameState::Pause);
}
