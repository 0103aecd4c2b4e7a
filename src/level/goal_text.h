#pragma once
// The goal of a level in one sentence, by its mode: what the map's play popup and the level's
// "Ready?" popup both say.

#include "level/ModeGame.h"

#include <string_view>

/// The goal of a level of this mode.
std::string_view goalText(ModeGame mode);
/// The same for a mode number as the profile keeps it (`Target`); empty for a number that names no mode.
std::string_view goalText(int mode);
