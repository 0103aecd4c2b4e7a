#pragma once
// The browser's back gesture and back button as the game's back key: the page keeps one history
// entry of its own on top (put there at the first touch or key), and going back takes it off and
// presses the back key (SDL's AC Back, as an Android phone sends it) instead of leaving the page.
// The entry is put back at once, so every back press reaches the game.

namespace engine::web {

/// Listens for the browser's back; call once the video system is up.
void installBackKey();

/// Leaves the game's page for the one before it, or closes the window of an installed game (what
/// quitting means in a browser).
void leavePage();

}  // namespace engine::web
