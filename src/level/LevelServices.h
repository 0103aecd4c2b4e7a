#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Receives one log line (warnings of the level readers, failed loads).
using LevelLog = std::function<void(std::string_view line)>;
/// Returns the text of a resource such as "Levels/12", or none if there is no such resource.
using LevelTextLoader = std::function<std::optional<std::string>(std::string_view resourceName)>;
/// Returns a whole number in [minInclusive, maxExclusive).
using LevelRandom = std::function<int(int minInclusive, int maxExclusive)>;

/// What the level model needs from outside, set once by the program: the level library knows no engine,
/// so the game plugs in the engine's logger, resource reader and random numbers here.
class LevelServices {
 public:
  /// An empty function restores the default: lines go to stderr.
  static void SetLog(LevelLog log);
  /// An empty function restores the default: no resource is found.
  static void SetTextLoader(LevelTextLoader loader);
  /// An empty function restores the default: always the lowest number (the library draws nothing itself).
  static void SetRandom(LevelRandom random);

  static void Log(std::string_view line);
  static std::optional<std::string> LoadText(std::string_view resourceName);
  static int Random(int minInclusive, int maxExclusive);

  /// A loader that reads `folder`/<resource name>.txt from disk ("Levels/12" → folder/Levels/12.txt).
  static LevelTextLoader FileLoader(std::string folder);
};
