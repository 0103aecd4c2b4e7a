#pragma once

#include "engine/art/color.h"
#include "engine/art/image.h"

namespace art {

/// The gold target star ("Prefabs/TargetStar").
engine::Image targetStar(int sizePx);
/// A small bright sparkle for "Particles/BubbleExplosion", tinted by the popped ball's colour.
engine::Image explosionParticle(int sizePx, engine::Color tint);
/// A plain white soft dot, coloured by the renderer for trails and glows.
engine::Image softParticle(int sizePx);
/// A flame licking upward, for "Particles/Fireball".
engine::Image flameParticle(int sizePx);
/// A bowl open at the top, w×h, in the given colour: the pots under the field.
engine::Image potPicture(int widthPx, int heightPx, engine::Color color);

}  // namespace art
