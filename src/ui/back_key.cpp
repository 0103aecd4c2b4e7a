/*
 * Toggles a dialog at most once a frame and moves the game status along with it.
 */
#include "ui/back_key.h"

#include "game/GamePlay.h"

#include "engine/engine.h"

namespace ui {

namespace {
struct BackKeyFrame {
  long frame = -1;
};
}  // namespace

void toggleBackDialog(engine::GameObject* dialog) {
  if (!dialog || !engine::Engine::hasCurrent()) return;
  // One frame number is shared by the callers through the engine; it starts at -1, so frame 0
  // still counts.
  long& lastFrame = engine::current().service<BackKeyFrame>().frame;
  long frame = engine::current().time().frameCount;
  if (frame == lastFrame) return;
  lastFrame = frame;
  bool show = !dialog->activeSelf();
  dialog->setActive(show);
  if (!GamePlay::Instance) return;
  GamePlay& game = *GamePlay::Instance;
  if (show && game.GameStatus() == GameState::Playing) game.setGameStatus(GameState::Pause);
  // Only a paused game changes on closing; other states stay.
  if (!show && game.GameStatus() == GameState::Pause) game.setGameStatus(GameState::WaitAfterClose);
}

}  // namespace ui
