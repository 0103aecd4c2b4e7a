#include "ui/BoostShop.h"

#include "ball/Grid.h"
#include "game/GamePlay.h"
#include "game/mainscript.h"
#include "profile/InitScript.h"
#include "ui/AnimationManager.h"
#include "widgets/ui_lookup.h"

#include "engine/game_object.h"
#include "engine/language/translation.h"
#include "engine/saturating.h"
#include "engine/transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

#include <fmt/format.h>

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
  // Nothing is sold that could not be used now: the shop says why instead.
  const bool usable = canTake(boostType);
  if (description) description->text = usable ? descriptions[i] : waitLine;
  if (buy) buy->setActive(usable);
  if (price) price->text = std::to_string(prices[i]);
}

void BoostShop::BuyBoost() {
  // The popup's object must also carry an AnimationManager; without one the press does nothing.
  if (auto* menu = gameObject().getComponent<AnimationManager>())
    menu->BuyBoost(boostType, prices[indexOf(boostType)]);
}

void BoostShop::update() {
  const int gems = widgets::storedInt("Gems");
  if (usersCoins) usersCoins->text = std::to_string(gems);
  // Too few gems: the shop says so, and its button leads to the gem shop instead of buying.
  const int missing = engine::subtractSaturating(prices[indexOf(boostType)], gems);
  // Nothing to say about gems while the boost is not for sale (a boosted ball waits).
  const bool tooFew = missing > 0 && (!buy || buy->activeSelf());
  if (shortOfGems) {
    shortOfGems->gameObject().setActive(tooFew);
    if (tooFew)
      shortOfGems->text = trnf("Not enough gems: you need {} more", "Not enough gems: you need {} more",
                               missing, engine::number(missing));
  }
  if (buyCaption) {
    buyCaption->text = tooFew ? N_("Get gems") : N_("Buy");
    buyCaption->transform().setLocalPosition(
        {tooFew ? 0.0f : kBuyCaptionX, buyCaption->transform().localPosition().y});
    // Beside the price it ends before the gem; alone it has the button's width.
    buyCaption->size.x = tooFew ? kWholeCaptionWidth : kBuyCaptionWidth;
  }
  if (priceGem) priceGem->setActive(!tooFew);
  if (price) price->gameObject().setActive(!tooFew);
  GamePlay::request(GameState::Pause);
}
