#pragma once
// The game scene's pictures by name in the engine's sprite library, drawn for the screen at
// the size the scene shows them (ui/pictures.h).

#include "engine/math.h"

namespace engine {
class Engine;
}

/// Puts every sprite the game scene uses into the engine's sprite library ("ball_blue" …
/// "ball_black_hole", "boost_rainbow", "boost_fire", "target_star", the frame, the launcher, the
/// pots, the praise ribbons, "pre_vertical" …). Cheap after the first call. The background scene
/// is drawn later, for the level's mode only (ModeBackdrop).
void registerGameSprites(engine::Engine& engine);

/// The stored key of the colour-blind symbols (off by default).
inline constexpr const char* kColourBlindKey = "ColourBlind";
/// Whether the colour balls carry their symbols.
bool ballSymbolsOn(engine::Engine& engine);
/// Shows the colour balls with or without their symbols at once: the sprite library and every
/// ball already on screen (field, launcher, popups) change; the choice is stored.
void setBallSymbols(engine::Engine& engine, bool on);

/// A ball's width in world units.
inline constexpr float kBallWorld = 0.64f;
/// Balls that must read at a glance are drawn larger than a cell.
inline constexpr float kAnimalWorld = 0.86f;
inline constexpr float kCenterBallWorld = 0.92f;

/// Where the game screen's pieces stand, in world units.
namespace layout {
inline constexpr engine::Vec2 kBackground{8.4f, 14.0f};
inline constexpr engine::Vec2 kLauncherBase{1.6f, 1.6f};
/// The pointer's picture, and how far its middle stands above the launcher's centre it turns
/// about.
inline constexpr engine::Vec2 kLauncherArrow{0.96f, 1.14f};
inline constexpr float kLauncherArrowLift = 0.57f;
inline constexpr engine::Vec2 kSlot{1.2f, 1.2f};
inline constexpr engine::Vec2 kPot{1.35f, 0.9f};
inline constexpr engine::Vec2 kShelf{7.7f, 1.1f};
inline constexpr engine::Vec2 kWall{0.5f, 13.5f};
inline constexpr engine::Vec2 kTopBar{8.2f, 1.4f};
inline constexpr engine::Vec2 kTopBorder{7.9f, 0.3f};
/// The praise ribbon, canvas units.
inline constexpr engine::Vec2 kRibbon{460, 170};
}  // namespace layout
