#include "level/goal_text.h"

std::string_view goalText(ModeGame mode) {
  switch (mode) {
    case ModeGame::Vertical:
      return "Free six stars from the top row";
    case ModeGame::Animals:
      return "Free every bear cub";
    case ModeGame::Rounded:
      return "Free the golden ball in the middle";
  }
  return {};
}

std::string_view goalText(int mode) {
  if (mode < static_cast<int>(ModeGame::Vertical) || mode > static_cast<int>(ModeGame::Rounded)) return {};
  return goalText(static_cast<ModeGame>(mode));
}
