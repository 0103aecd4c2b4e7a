#pragma once
// The "game" scene: camera with the controller, the field objects, the launcher slots, the
// popups, the pots' canvas, the music and every template the game creates from.

#include <string>

namespace engine {
class Engine;
}

struct GameSceneOptions {
  /// Level to play instead of the stored "OpenLevel", which it leaves alone (0: the stored one).
  int level = 0;
  /// A level file read instead of the resource "Levels/<n>" (for people who make levels).
  std::string levelFile;
  /// Whether a won level stores its stars and score (under the keys of `level`).
  bool storesProgress = true;
};

/// Gives the level library the running engine's resources, random numbers and log.
void connectLevelServices();

/// Registers "game" and the templates. The options apply to later loads of the scene until the
/// player chooses a level on the map.
void registerGameScene(engine::Engine& engine, GameSceneOptions options = {});
/// Registers the templates only ("Prefabs/Ball", "Prefabs/Mesh", "Prefabs/TargetStar",
/// "Particles/BubbleExplosion", "Prefabs/PopupScore", ...).
void registerGameTemplates(engine::Engine& engine);

/// True when the last game scene could not build its field (missing or malformed level file).
bool gameSceneFailed();
/// The one-line reason, naming the file and the line ("" when the field was built).
const std::string& gameSceneError();
