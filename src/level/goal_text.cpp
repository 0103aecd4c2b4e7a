/*
 * Picks the goal sentence by mode. The int form checks the range before casting and hands over to
 * the enum form, so 3 gives an empty view.
 */
#include "level/goal_text.h"

#include "engine/language/translation.h"

std::string_view goalText(ModeGame mode) {
  switch (mode) {
    case ModeGame::Vertical:
      return N_("Free six stars from the top row");
    case ModeGame::Animals:
      return N_("Free every bear cub");
    case ModeGame::Rounded:
      return N_("Free the golden ball in the middle");
  }
  return {};
}

std::string_view goalText(int mode) {
  if (mode < static_cast<int>(ModeGame::Vertical) || mode > static_cast<int>(ModeGame::Rounded)) return {};
  return goalText(static_cast<ModeGame>(mode));
}
