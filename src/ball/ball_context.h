#pragma once
// Small look-ups the ball parts share: the controller's state, the game state,
// layer masks and name tests.

#include "game/GameState.h"

#include "engine/game_object.h"

#include <string_view>

class mainscript;

namespace ballContext {

/// The game state of the running scene; Playing when there is no holder.
GameState state();
bool stateIs(std::initializer_list<GameState> states);
uint32_t layerBit(int layer);
inline bool nameHas(const engine::GameObject& o, std::string_view part) {
  return o.name().find(part) != std::string::npos;
}
inline bool nameStarts(const engine::GameObject& o, std::string_view prefix) {
  return o.name().starts_with(prefix);
}
inline bool tagHas(const engine::GameObject& o, std::string_view part) {
  return o.tag().find(part) != std::string::npos;
}
/// Plays a clip of the sound holder, if there is one.
void playPops();
void playSwish(int index);
void playSpark();
void playHit();
void playBlackHole();

}  // namespace ballContext
