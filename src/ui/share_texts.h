#pragma once
// What the two shares send: the game's name, a line about it and where to get it.

#include "engine/language/translation.h"

#include <string>
#include <string_view>

namespace share {

inline constexpr std::string_view kSubject = N_("Try hexpop, a bubble shooter");
inline constexpr std::string_view kLine =
    N_("I'm playing hexpop: aim, bounce off the walls and pop three balls of a colour to free the animals.");

/// `line` in the player's language, then the game's store page (the address in the settings file).
std::string withStoreLink(std::string_view line);

}  // namespace share
