#pragma once
// The picture of the "Reward" popup of the map: what a rewarded video just gave.

#include "engine/component.h"
#include "engine/render/sprite.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

class RewardIcon : public engine::Component {
 public:
  /// Index 0 gems, 1 lives.
  std::vector<engine::SpritePtr> sprites;
  engine::UIImage* icon = nullptr;
  /// The line under the picture, by the same index, composed when shown (it names the reward).
  std::vector<std::function<std::string()>> captions;
  engine::UIText* caption = nullptr;

  void SetIconSprite(int i);
};
