#include "ads/RewardIcon.h"

#include "engine/ui/ui_image.h"

void RewardIcon::SetIconSprite(int i) {
  if (icon && i >= 0 && i < static_cast<int>(sprites.size())) icon->sprite = sprites[static_cast<size_t>(i)];
}
