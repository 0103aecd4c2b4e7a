#pragma once
// The game scene's own pictures, drawn once per engine into its sprite library.

#include "engine/render/sprite.h"

namespace engine {
class Engine;
}

/// Registers every sprite the game scene uses ("ball_blue" … "ball_black_hole", "boost_rainbow",
/// "boost_fire", "target_star", "background", "panel", "wall", "top_border", "launcher",
/// "pre_vertical", "pre_animals", "pre_rounded", ...). Cheap after the first call.
void registerGameSprites(engine::Engine& engine);

/// The stored key of the colour-blind symbols (off by default).
inline constexpr const char* kColourBlindKey = "ColourBlind";
/// Whether the colour balls carry their symbols.
bool ballSymbolsOn(engine::Engine& engine);
/// Shows the colour balls with or without their symbols at once: the sprite library and every
/// ball already on screen (field, launcher, popups) change; the choice is stored.
void setBallSymbols(engine::Engine& engine, bool on);

/// Pixels per world unit of the ball pictures (a ball is 0.64 units across).
inline constexpr float kBallPixelsPerUnit = 200;
inline constexpr int kBallPixels = 128;
