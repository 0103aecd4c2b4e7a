#pragma once
// What a finished rewarded video gives, reached through hooks so the advert code needs no
// profile or menu headers: the profile and the menus plug in their own operations when they exist.

#include <functional>
#include <string_view>

namespace engine {
class GameObject;
}

namespace ads {

struct Rewards {
  /// Adds gems to the player's wallet. Unset: the stored "Gems" value is raised directly.
  static inline std::function<void(int)> addGems;
  /// Refills the player's lives. Unset: the stored "Lifes" value becomes 5.
  static inline std::function<void()> restoreLifes;
  /// Continues a lost level (the continue offer's own operation). Unset: nothing, with a log line.
  static inline std::function<void()> goOnFailed;
  /// Closes a menu under "Canvas" by name. Unset: the menu is hidden.
  static inline std::function<void(const char* menu)> closeMenu;
};

/// The child `name` of "Canvas" in the current scene, shown or hidden; null when there is none.
engine::GameObject* underCanvas(std::string_view name);

void grantGems(int gems);
void grantLifes();
void closeMenu(const char* menu);

}  // namespace ads
