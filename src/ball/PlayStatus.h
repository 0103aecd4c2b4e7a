#pragma once
// The game state of the running game scene, as the parts below the game read and ask for it.
// The game's GamePlay is the one holder; the parts that only read the state need nothing else.

#include "ball/GameState.h"

#include <initializer_list>

class PlayStatus {
 public:
  GameState gameStatus = GameState::Playing;

  /// The state of the running game scene, or `otherwise` when none is running.
  static GameState state(GameState otherwise = GameState::Playing) {
    return holder_ ? holder_->gameStatus : otherwise;
  }
  /// True when a game scene is running and its state is `s`.
  static bool is(GameState s) { return holder_ && holder_->gameStatus == s; }
  /// True when `state()` is one of `states` (so Playing counts when no game scene runs).
  static bool stateIn(std::initializer_list<GameState> states) {
    for (GameState s : states)
      if (s == state()) return true;
    return false;
  }
  /// Asks the running game scene for a state change; nothing when none is running.
  static void request(GameState s) {
    if (holder_) holder_->setGameStatus(s);
  }
  /// Opens the pre-level popup of the running game scene; nothing when none is running.
  static void showPreTutorial() {
    if (holder_) holder_->ShowPreTutorial();
  }

  virtual void setGameStatus(GameState v) = 0;
  virtual void ShowPreTutorial() = 0;

 protected:
  PlayStatus() = default;
  ~PlayStatus() = default;
  /// Set by the holder when it wakes, cleared when it goes.
  static inline PlayStatus* holder_ = nullptr;
};
