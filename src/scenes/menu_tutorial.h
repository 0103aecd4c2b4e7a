#pragma once
// The pictures and texts of the help pages and the boost shop, drawn by code.

#include "ball/BoostType.h"

#include "engine/render/sprite.h"

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace menu {

/// The help pages' texts, in page order.
std::vector<std::string> tutorialTexts();
/// The help pages' pictures (drawn once per run), with the balls' symbols while the
/// colour-blind switch is on.
std::vector<engine::SpritePtr> tutorialPictures(engine::Engine& e);
/// The picture of a boost in the shop and on its button.
engine::SpritePtr boostPicture(engine::Engine& e, BoostType type);
/// What a boost does, in one sentence: the boost shop and the help pages say it alike.
const char* boostLine(BoostType type);

}  // namespace menu
