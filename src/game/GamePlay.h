#pragma once
// Holds the game state of the game scene. Setting the state runs the win and lose sequences,
// the one-second resume after a menu and the pre-level popup.

#include "ball/PlayStatus.h"

#include "engine/component.h"

#include <functional>

class GamePlay : public engine::Component, public PlayStatus {
 public:
  /// The holder of the running game scene; set when it wakes, cleared when it goes.
  static inline GamePlay* Instance = nullptr;

  /// Told every state change before it takes effect (the advert rules listen here).
  static inline std::function<void(GameState)> onStateReported;
  /// Gives the player lives back when a level is won (the profile plugs in here).
  static inline std::function<void(int)> onAddLife;

  bool winStarted = false;
  /// The win sequence is under way (bonus shots flying) and its result not stored yet.
  bool winSequenceRunning() const { return winStarted && !resultStored_; }

  GameState GameStatus() const { return gameStatus; }
  /// The state rules: repeats are ignored (WaitAfterClose restarts its timer), Win starts its
  /// sequence once, Tutorial only from Playing, PreTutorial shows the popup unless Playing.
  void setGameStatus(GameState v) override;

  engine::Routine WinAction();
  engine::Routine LoseAction();
  engine::Routine WaitAfterClose();
  /// Shows the child "PreTutorial" of "Canvas".
  void ShowPreTutorial() override;
  void ShowTutorial() {}

  void awake() override {
    Instance = this;
    holder_ = this;
  }
  void start() override;
  void update() override;
  void onDestroy() override;
  void onApplicationQuit() override;
  /// Stores the level's stars and best score where they beat the stored ones.
  void StoreLevelResult();

  /// Development keys (debug builds): 'W' wins, 'L' loses, 'D' destroys all balls, 'M' sets one
  /// move. The frame update takes the keys that went down (Input::keyDown) and those queued here.
  static void pressDevelopmentKey(char key);
  void handleDevelopmentKey(char key);

 private:
  engine::RoutineId waitAfterCloseRoutine_ = 0;
  bool resultStored_ = false;
};

/// "Level.{0:000}.StarsCount" for the level.
std::string starsKey(int level);
/// "Score" followed by the level number.
std::string scoreKey(int level);
