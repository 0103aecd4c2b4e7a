#pragma once
// The boost shop popup: one boost on offer, bought for gems and used at once.

#include "ball/BoostType.h"

#include "engine/component.h"
#include "engine/language/translation.h"
#include "engine/ref.h"
#include "engine/render/sprite.h"

#include <array>
#include <string>

namespace engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

class BoostShop : public engine::Component {
 public:
  /// Indexed by BoostType.
  std::array<engine::SpritePtr, 3> icons;
  std::array<std::string, 3> titles;
  std::array<std::string, 3> descriptions;
  std::array<int, 3> prices{};
  engine::Ref<engine::UIImage> icon;
  engine::Ref<engine::UIText> title, description, price, usersCoins;
  /// Shown while the gems are too few: how many more are needed.
  engine::Ref<engine::UIText> shortOfGems;
  /// The buy button's word and its gem picture: "Buy" with the price, or "Get gems" (to the gem
  /// shop) while the gems are too few.
  engine::Ref<engine::UIText> buyCaption;
  engine::Ref<engine::GameObject> priceGem;
  /// The buy button; hidden while the boost could not take effect.
  engine::Ref<engine::GameObject> buy;
  /// Said instead of the description while a boosted ball waits in the launcher.
  std::string waitLine = N_("Shoot the boosted ball in the launcher first, then buy this one.");
  BoostType boostType = BoostType::FiveBallsBoost;
  /// Where "Buy" stands on its button, left of the price; "Get gems" stands in the middle.
  static constexpr float kBuyCaptionX = -50;
  static constexpr float kBuyCaptionWidth = 116, kWholeCaptionWidth = 250;

  /// Pauses the level and opens the popup on that boost.
  void SetBoost(BoostType _boostType);
  /// The popup's buy button.
  void BuyBoost();
  void update() override;

  /// True when the boost can take effect now: a rainbow or fire ball needs a plain ball waiting in
  /// the catapult, so a boost is never spent on nothing.
  static bool canTake(BoostType type);
};
