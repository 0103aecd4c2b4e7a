/*
 * Finds the launcher slot's Grid, tolerating a missing controller or slot.
 */
#include "ball/PlayField.h"

#include "ball/Grid.h"

#include "engine/game_object.h"

Grid* PlayField::catapult() {
  return Instance && Instance->boxCatapult ? Instance->boxCatapult->getComponent<Grid>() : nullptr;
}
