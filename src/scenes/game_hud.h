#pragma once
// The HUD of a level: moves, score with its bar and star marks, the goal, and the three boost buttons.

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace menu {

/// Builds "Hud" (the "MovesPlate", "ScorePlate" with "Bar", "TargetPlate") at the top of `canvas` and
/// "Boosts" ("FiveBallsBoost", "ColorBallBoost", "FireBallBoost") beside the launcher.
void buildGameHud(engine::Engine& e, engine::GameObject& canvas);

}  // namespace menu
