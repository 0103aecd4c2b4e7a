#pragma once
// The game scene's pots row with its values, the praise banner, the splash effect, and the
// aiming line with its dots and the two borders the aiming cast passes.

namespace engine {
class Engine;
}

/// Pot values from left to right: the middle pot rewards a ball that falls straight down.
inline constexpr int kPotValues[] = {20, 50, 100, 50, 20};

/// Makes the pots under the field real pots ("PotGroup" under "CanvasPots"), adds their value
/// labels, the "Perfect" banner under "Canvas" (given to the controller) and the splash effect.
/// Call after the scene's pots, canvas and controller exist.
void buildPots(engine::Engine& engine);
/// The aiming line at the catapult, the dot template, and "GameOverBorder" and
/// "borderForRoundedLevels" when the scene has none. In debug builds also the keys 1 and 2
/// that boost the catapult ball.
void buildAimingLine(engine::Engine& engine);
