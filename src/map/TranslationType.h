#pragma once

/// How the map's character goes to a chosen level.
enum class TranslationType : int {
  Teleportation = 0,
  Walk = 1,
};
