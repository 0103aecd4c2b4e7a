#pragma once
// The popups every scene can have, built by name into the scene's "Canvas", and the pieces the
// menu and map screens share (the wallet bar, the sound objects, the profile).

#include <string_view>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace menu {

/// The scene's "Canvas" (a screen-space canvas drawn over the world), made when missing.
engine::GameObject& sceneCanvas(engine::Engine& e);

/// Builds the hidden popup `name` under `canvas` and returns its root; nullptr for an unknown name
/// (logged). Names: "MenuPlay", "GemsShop", "LiveShop", "BoostShop", "ExitGame", "RateUs", "Reward",
/// "Tutorial", "MenuComplete", "MenuPreGameOver", "MenuGameOver", "Notice", "Ending" (the map's, after
/// the last level). "ExitGame" asks to leave
/// the level in the "game" scene and to quit elsewhere.
engine::GameObject* buildPopup(engine::Engine& e, engine::GameObject& canvas, std::string_view name);

/// The bar at the top of the menu and map screens: lives with the refill countdown (a tap opens the
/// life shop) and gems (a tap opens the gem shop). `besideHome` leaves the top left corner free.
void buildWallet(engine::Engine& e, engine::GameObject& canvas, bool besideHome = false);

/// What the level map needs of the menus: the sound objects and the profile (which opens "MenuPlay"
/// for a chosen level), the wallet, the settings button and every popup of the map.
void buildMapMenus(engine::Engine& e);

/// The sound holder with its clips, the "Music" object and the profile ("InitScript"), in that order
/// (the profile sets both volumes when it wakes).
void buildProfileObjects(engine::Engine& e);

/// The round settings button at the bottom right (`lift` higher, clear of a banner) and the strip it
/// opens: sound and music switches, both shares, the comfort switches and the progress transfer. In
/// a level: the button at the top right and the pause panel instead.
void buildSettings(engine::Engine& e, engine::GameObject& canvas, float lift = 0);

}  // namespace menu
