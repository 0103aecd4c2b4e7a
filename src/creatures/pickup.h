#pragma once
// What butterflies and bonuses share: the strip they live in and what catches them.

#include "engine/game_object.h"

namespace pickup {

/// Half width of the strip a pickup lives in.
constexpr float kStripHalfWidth = 4;

/// Outside x = -4 … 4.
bool outOfStrip(const engine::GameObject& o);
/// A ball in flight after a shot (a falling or waiting ball catches nothing).
bool isFlyingBall(const engine::GameObject& o);
/// A pickup takes its place when it starts, a frame after it is made: until then it is not drawn.
void hideUntilPlaced(engine::GameObject& o);
void show(engine::GameObject& o);
/// Mirrors the object's picture by negating its x scale.
void mirror(engine::GameObject& o);

}  // namespace pickup
