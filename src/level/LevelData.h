#pragma once

#include "level/BallColor.h"
#include "level/LevelServices.h"
#include "level/Mission.h"
#include "level/ModeGame.h"
#include "level/Target.h"

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The level read last, kept for the whole run. Class-wide only: every gameplay part reads these fields
/// directly. Each read overwrites the fields its file gives; the others keep the previous level's values.
class LevelData {
 public:
  LevelData() = delete;

  static constexpr int mapColumns = 11;
  static constexpr int mapRows = 70;
  static constexpr int mapSize = mapColumns * mapRows;
  /// The five plain colours; a palette never holds more.
  static constexpr int maxColors = 5;
  /// A level file is a few hundred bytes; anything above this is refused unread.
  static constexpr std::size_t maxFileBytes = 1024 * 1024;
  /// Limits of a level file that still plays: more moves than this are a typing mistake (and
  /// above 2^24 a float move count would never go down); star scores are counted in points.
  static constexpr int maxMoves = 999;
  static constexpr int maxStarScore = 99'999'999;
  /// A Rounded field does not scroll: a 16th row would touch the ball in the launcher.
  static constexpr int roundedRows = 15;

  /// The mode a MODE number names, or none for a number that names no mode.
  static std::optional<ModeGame> ModeFromNumber(int number);
  /// The message that refuses such a number: "MODE 99 is not 0 (Vertical), 1 (Animals) or 2 (Rounded)".
  static std::string UnknownMode(int number);
  /// Why the field just read cannot be played, or empty: it holds no ball at all (it would be won
  /// with no shot). A Rounded level without its centre ball is played: its first clean-up clears it.
  static std::string Unplayable();

  /// Cell codes of the field, index = column + row × 11. One array for the whole run.
  static inline std::array<int, mapSize> map{};
  /// Goals; only the key-value reader fills it.
  static inline std::vector<Mission> requestMissions;
  static inline ModeGame mode = ModeGame::Vertical;
  /// The level's palette: keys 0, 1, 2 … in order of first appearance, values plain colours.
  static inline std::map<int, BallColor> colorsDict;
  /// Number of colours the level uses (COLOR LIMIT), at most maxColors.
  static inline int colors = 0;
  /// Score needed for one, two and three stars.
  static inline int star1 = 0;
  static inline int star2 = 0;
  static inline int star3 = 0;
  /// Spiders sitting in their places when the level starts (the optional SPIDERS line); every read
  /// starts from 0, so a level without the line has none.
  static inline int spiders = 0;
  /// Places beside the field; a level cannot ask for more spiders.
  static constexpr int maxSpiders = 6;

  /// Moves left.
  static float LimitAmount() { return limitAmount; }
  /// Stores `value`, or 0 if it is negative.
  static void LimitAmount(float value);

  /// "Levels/" + the level number, the resource a level is loaded from.
  static std::string ResourceName(int levelNumber);

  /// Loads the level's resource and reads its MODE line only (ProcesDataFromString). False, with a log
  /// line, if there is no such resource or the MODE line is malformed.
  static bool LoadLevel(int currentLevel);
  /// Empties the palette and sets `mode` from every line that begins with "MODE "; nothing else is read.
  static bool ProcesDataFromString(std::string_view mapText, std::string_view resourceName,
                                   std::string& error);
  /// The level's goal for the start popup: its mode taken as a Target (a Rounded level gives 2).
  static Target GetTarget(int levelNumber);

  /// Key-value reader: empties requestMissions, loads the resource, ProcessGameDataFromString.
  static bool LoadDataFromLocal(int currentLevel);
  /// Reads "GM=", "LMT=", "SPIDERS=", "MNS", "data=" lines and, after "data=", comma-separated grid rows.
  static bool ProcessGameDataFromString(std::string_view mapText, std::string_view resourceName,
                                        std::string& error);
  /// XML tile-map reader: empties requestMissions, loads the resource, ProcessGameDataFromXML.
  static bool LoadDataFromXML(int currentLevel);
  /// Reads "property" elements (GM, LMT, COLORS, STAR1..3, SPIDERS) and the first 770 "tile" elements' "gid".
  static bool ProcessGameDataFromXML(std::string_view xmlText, std::string_view resourceName,
                                     std::string& error);
  /// Levels are never fetched from the network; kept so callers need no special case.
  static void LoadDataFromURL(int currentLevel);

  /// The first goal of that type in requestMissions, or none.
  static std::optional<Mission> GetMission(MissionType type);
  /// Runs the key-value reader for the level and returns the amount of its Stars goal (0 if it has none).
  static int GetScoreTarget(int currentLevel);

  /// Adds a plain colour code (1 to 5) under `nextKey` if the palette lacks it, then advances `nextKey`.
  /// Other codes never enter the palette.
  static void AddToPalette(int code, int& nextKey);
  /// For a field without plain balls: yellow, red, then `colors` − 2 distinct colours drawn at random from
  /// blue, green and violet.
  static void FillDefaultPalette();
  /// `requested` capped at maxColors; a cap is logged with `context` to `warn` (empty: the level log).
  static int CapColors(int requested, std::string_view context, const LevelLog& warn = {});
  /// `requested` kept within 0..maxSpiders; a value outside is logged with `context` to `warn`.
  static int CapSpiders(int requested, std::string_view context, const LevelLog& warn = {});

  /// Every field back to its initial value, as at the start of a run. A play never calls it: the
  /// model keeps the level read last (a value a file leaves out comes from the level before).
  static void resetClassState();

 private:
  using Reader = bool (*)(std::string_view text, std::string_view resourceName, std::string& error);
  /// Loads "Levels/<n>" and hands it to `reader`; a missing or bad file is logged once.
  static bool ReadResource(int levelNumber, Reader reader);

  static inline float limitAmount = 40;
  static inline bool startReadData = false;
  static inline int key = 0;
};
