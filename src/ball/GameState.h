#pragma once

/// The state of a level being played; every part that acts only in some states reads it.
enum class GameState : int {
  Playing = 0,
  Highscore = 1,
  GameOver = 2,
  Pause = 3,
  Win = 4,
  WaitForPopup = 5,
  WaitAfterClose = 6,
  BlockedGame = 7,
  Tutorial = 8,
  PreTutorial = 9,
  WaitForTarget2 = 10,
};

/// A second list of event names, kept for the menus; the game flow reports GameState values.
enum class GameEvents : int {
  GameOver = 0,
  OutOfMoves = 1,
  Win = 2,
  BeforePlaying = 3,
  Map = 4,
  Settings = 5,
  MenuPlay = 6,
};
