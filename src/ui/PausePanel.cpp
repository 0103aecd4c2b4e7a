#include "ui/PausePanel.h"

#include "game/GamePlay.h"

void PausePanel::hold() {
  // Only a level being played pauses: a won or lost level goes on with its own popups.
  if (GamePlay::is(GameState::Playing) || GamePlay::is(GameState::WaitAfterClose))
    GamePlay::Instance->setGameStatus(GameState::Pause);
}
