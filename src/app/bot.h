#pragma once
// The built-in player (--autoplay): looks at every cell the launcher ball can
// reach, straight or off one wall, weighs what settling there would burst and
// drop and how it serves the level's goal, does the same for the waiting ball
// (and swaps when that is better), then presses and releases the pointer through
// engine::Input. It closes the pre-level popup so a headless run plays to its end.
// The same field and seed give the same shots. As a careful person
// (`Player::Human`) it aims the same way, takes only short bank shots and
// releases a little off its aim (app/human_hand.h).

#include "app/human_hand.h"

#include <cstdint>
#include <string>

namespace engine {
class Engine;
}

namespace hexpop {

struct BotOptions {
  /// Frames to wait after the launcher is ready before pressing (a person's pause).
  int thinkFrames = 6;
  /// Directions tried between 30° and 150°, straight and off a wall.
  int angleSteps = 481;
  Player player = Player::Perfect;
  /// Seed of the human hand's errors (the run's --seed).
  uint64_t seed = 1;
};

/// Adds the player, and the stall guard, to the running scene (call after the game scene is
/// loaded; neither survives a scene load).
void attachBot(engine::Engine& engine, BotOptions options = {});

/// What a run of the game scene ended with, for --report.
struct GameResult {
  int level = 0;
  std::string mode;    ///< "Vertical", "Animals" or "Rounded"
  std::string result;  ///< "win", "lose" or "none"
  int score = 0;
  int stars = 0;
  int shots = 0;
  int moves_left = 0;
  /// The stall guard saw 30 s of Playing without a shot, a move or a change of state.
  bool stalled = false;
};

/// Reads the result from the game state of the running scene.
GameResult readGameResult(engine::Engine& engine);
/// True once the level is decided and its sequence has settled: the completion
/// menu is shown after a win, or the state is GameOver.
bool gameFinished(engine::Engine& engine);

}  // namespace hexpop
