/*
 * Passes a tap on the character on to the map as a choice of its stored level.
 */
#include "map/CharacterClick.h"

#include "map/LevelsMap.h"

void CharacterClick::ClickMe() {
  LevelsMap::OnLevelSelected(number);
}
