/*
 * Sets the popup's picture and caption from one index; an index outside either list leaves that
 * part unchanged.
 */
#include "ads/RewardIcon.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

void RewardIcon::SetIconSprite(int i) {
  if (i < 0) return;
  const auto at = static_cast<size_t>(i);
  if (icon && at < sprites.size()) icon->sprite = sprites[at];
  if (caption && at < captions.size()) caption->text = captions[at] ? captions[at]() : std::string();
}
