#pragma once
// Lists of ball objects used by the group searches; they may hold repeats.

#include "engine/game_object.h"
#include "engine/ref.h"

#include <memory>
#include <vector>

using BallList = std::vector<engine::Ref<engine::GameObject>>;
/// A list shared with a running routine, which reads it live.
using SharedBallList = std::shared_ptr<BallList>;
