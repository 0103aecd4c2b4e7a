#pragma once
// Lists of ball objects used by the group searches; they may hold repeats.

#include "engine/game_object.h"
#include "engine/ref.h"

#include <algorithm>
#include <memory>
#include <vector>

using BallList = std::vector<engine::Ref<engine::GameObject>>;
/// A list shared with a running routine, which reads it live.
using SharedBallList = std::shared_ptr<BallList>;

/// True when the list holds that object.
inline bool listHolds(const BallList& b, const engine::GameObject* o) {
  return std::any_of(b.begin(), b.end(),
                     [o](const engine::Ref<engine::GameObject>& r) { return r.get() == o; });
}
