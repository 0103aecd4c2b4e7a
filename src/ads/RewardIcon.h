#pragma once
// The picture of the "Reward" popup of the map: what a rewarded video just gave.

#include "engine/component.h"
#include "engine/render/sprite.h"

#include <vector>

namespace engine {
class UIImage;
}

class RewardIcon : public engine::Component {
 public:
  /// Index 0 gems, 1 lives.
  std::vector<engine::SpritePtr> sprites;
  engine::UIImage* icon = nullptr;

  void SetIconSprite(int i);
};
