#pragma once
// The boost shop popup: one boost on offer, bought for gems and used at once.

#include "ball/BoostType.h"

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/sprite.h"

#include <array>
#include <string>

namespace engine {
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
  BoostType boostType = BoostType::FiveBallsBoost;

  /// Pauses the level and opens the popup on that boost.
  void SetBoost(BoostType _boostType);
  /// The popup's buy button.
  void BuyBoost();
  void update() override;

  /// True when the boost can take effect now: a rainbow or fire ball needs a plain ball waiting in
  /// the catapult, so a boost is never spent on nothing.
  static bool canTake(BoostType type);
};
