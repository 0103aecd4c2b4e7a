#pragma once
// The engine seeds of the scene fixtures, chosen here once. A seed decides every random draw of a
// run (the launcher's colours first), so the shots and outcomes a test expects were worked out
// with its fixture's seed: change one only together with the tests that use it.

#include <cstdint>

namespace testSeed {

/// A game scene built from a level text and stepped by hand (GameScene, Board).
inline constexpr uint64_t kGameScene = 7;
/// A game scene played up to the first shot (PlayedScene and the fixtures built on it).
inline constexpr uint64_t kPlayedScene = 1;
/// The map scene alone (MapScene).
inline constexpr uint64_t kMapScene = 1;
/// The program's scenes with the real store (Menus and the fixtures built on it).
inline constexpr uint64_t kMenus = 3;

}  // namespace testSeed
