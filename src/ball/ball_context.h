#pragma once
// Small look-ups the ball parts share: name and tag tests.

#include "ball/GameState.h"

#include "engine/game_object.h"

#include <string_view>

namespace ballContext {

inline bool nameHas(const engine::GameObject& o, std::string_view part) {
  return o.name().find(part) != std::string::npos;
}
inline bool nameStarts(const engine::GameObject& o, std::string_view prefix) {
  return o.name().starts_with(prefix);
}
inline bool tagHas(const engine::GameObject& o, std::string_view part) {
  return o.tag().find(part) != std::string::npos;
}

}  // namespace ballContext
