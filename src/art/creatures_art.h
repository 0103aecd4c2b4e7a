#pragma once
// Pictures of the board creatures and pickups: the spider at its three colour levels, the
// butterfly, the two bonuses and the electric liana.

#include "engine/art/image.h"

namespace art {

/// A spider seen from above, legs spread, at colour level 0 (plain), 1 (stronger) or 2
/// (strongest, the one that drops a ball). A level outside 0..2 is drawn as 0.
engine::Image spiderPicture(int level, int sizePx);
/// A butterfly seen from above, wings open (the same picture mirrored serves either way).
engine::Image butterflyPicture(int sizePx);
/// The liana bonus: a coiled green vine with a leaf and a spark, in a soft bubble.
engine::Image lianaBonusPicture(int sizePx);
/// The score bonus: a gold coin marked with a star, in a soft bubble.
engine::Image scoreBonusPicture(int sizePx);
/// The lit liana around the launcher while the liana boost is on: a ring of vine with sparks.
engine::Image electricLianaPicture(int sizePx);

}  // namespace art
