#pragma once
// What a finished rewarded video gives: gems and lives through the player's profile, a continue
// through the continue offer, and the shop it came from closed through its menu controller.

#include <string_view>

namespace engine {
class GameObject;
}

namespace ads {

/// The child `name` of "Canvas" in the current scene, shown or hidden; null when there is none.
engine::GameObject* underCanvas(std::string_view name);

void grantGems(int gems);
void grantLifes();
/// The continue after running out of moves, as the offer's own button gives it.
void goOnFailed();
/// Closes a shown menu under "Canvas" through its menu controller.
void closeMenu(std::string_view menu);

}  // namespace ads
