/*
 * Closing the dialog hands a paused game to WaitAfterClose, leaving other states alone; going home
 * spends a life before the map scene is loaded.
 */
#include "ui/Quit.h"

#include "game/GamePlay.h"
#include "profile/InitScript.h"
#include "widgets/ui_lookup.h"

#include "engine/engine.h"

void Quit::Quit_Close(engine::GameObject& QuitPanel) {
  widgets::playClick();
  QuitPanel.setActive(false);
  if (GamePlay::is(GameState::Pause)) GamePlay::Instance->setGameStatus(GameState::WaitAfterClose);
}

void Quit::Quit_Home() {
  if (InitScript::Instance) InitScript::Instance->SpendLife(1);
  engine().loadScene("map");
}
