/*
 * Shows the popup for an unfinished video, if one is set.
 */
#include "ads/WatchCompleteApp.h"

#include "engine/game_object.h"

void WatchCompleteApp::ShowNotCompleteWatch() {
  if (NotCompleteWatch) NotCompleteWatch->setActive(true);
}
