/*
 * Works on the one class-wide level state: loads a level resource, reads its mode, builds the
 * palette and caps counts. A load goes from a level number through ResourceName and
 * LevelServices::LoadText to a reader function, which writes the static fields or fills an error
 * that is then logged. ReadResource does not roll anything back, so a field set before a failing
 * line keeps its new value. Palette keys run 0, 1, 2 …, so colorsDict has to be cleared and the
 * key counter set to 0 together before colours are added.
 */
#include "level/LevelData.h"

#include "level/LevelServices.h"
#include "level/level_text.h"

#include <fmt/format.h>

#include <algorithm>

void LevelData::LimitAmount(float value) {
  limitAmount = value;
  if (limitAmount < 0) limitAmount = 0;
}

void LevelData::resetClassState() {
  map.fill(0);
  requestMissions.clear();
  mode = ModeGame::Vertical;
  limitAmount = 40;
  startReadData = false;
  colorsDict.clear();
  key = 0;
  colors = 0;
  star1 = star2 = star3 = 0;
  spiders = 0;
}

// Compares with the first and last enumerator, which works because the values run 0, 1, 2 without
// a gap; 3 or -1 gives none.
std::optional<ModeGame> LevelData::ModeFromNumber(int number) {
  if (number < static_cast<int>(ModeGame::Vertical) || number > static_cast<int>(ModeGame::Rounded))
    return std::nullopt;
  return static_cast<ModeGame>(number);
}

std::string LevelData::ResourceName(int levelNumber) {
  return fmt::format("Levels/{}", levelNumber);
}

bool LevelData::LoadLevel(int currentLevel) {
  return ReadResource(currentLevel, &ProcesDataFromString);
}

// The reader must fill `error` whenever it returns false, since that text is what gets logged.
bool LevelData::ReadResource(int levelNumber, Reader reader) {
  const std::string name = ResourceName(levelNumber);
  const std::optional<std::string> text = LevelServices::LoadText(name);
  if (!text) {
    LevelServices::Log(fmt::format("no level resource '{}'", name));
    return false;
  }
  std::string error;
  if (reader(*text, name, error)) return true;
  LevelServices::Log(error);
  return false;
}

std::string LevelData::UnknownMode(int number) {
  return fmt::format("MODE {} is not 0 (Vertical), 1 (Animals) or 2 (Rounded)", number);
}

std::string LevelData::Unplayable() {
  if (std::all_of(map.begin(), map.end(), [](int code) { return code == 0; }))
    return "the field holds no ball; a level needs at least one";
  return {};
}

// For "MODE 2" the keyword is removed and " 2" parsed to Rounded. If several MODE lines occur, the
// last one wins; a bad one stops the reading with the mode set so far.
bool LevelData::ProcesDataFromString(std::string_view mapText, std::string_view resourceName,
                                     std::string& error) {
  colorsDict.clear();
  for (const level_text::Line& line : level_text::splitLines(mapText)) {
    if (!line.text.starts_with("MODE ")) continue;
    const std::string value = level_text::removeAll(line.text, "MODE");
    const std::optional<int> number = level_text::parseInt(value);
    if (!number) {
      error = level_text::errorAt(
          resourceName, line.number,
          fmt::format("MODE value '{}' is not a whole number", level_text::excerpt(level_text::trim(value))));
      return false;
    }
    const std::optional<ModeGame> named = ModeFromNumber(*number);
    if (!named) {
      error = level_text::errorAt(resourceName, line.number, UnknownMode(*number));
      return false;
    }
    mode = *named;
  }
  return true;
}

Target LevelData::GetTarget(int levelNumber) {
  LoadLevel(levelNumber);
  return static_cast<Target>(mode);
}

void LevelData::LoadDataFromURL(int) {}

std::optional<Mission> LevelData::GetMission(MissionType type) {
  const auto found = std::find_if(requestMissions.begin(), requestMissions.end(),
                                  [type](const Mission& m) { return m.type == type; });
  if (found == requestMissions.end()) return std::nullopt;
  return *found;
}

// LoadDataFromLocal empties the goals first, so a missing resource gives 0 rather than the score
// of the level before.
int LevelData::GetScoreTarget(int currentLevel) {
  LoadDataFromLocal(currentLevel);
  const std::optional<Mission> stars = GetMission(MissionType::Stars);
  return stars ? stars->amount : 0;
}

namespace {

bool inPalette(BallColor color) {
  return std::any_of(LevelData::colorsDict.begin(), LevelData::colorsDict.end(),
                     [color](const auto& entry) { return entry.second == color; });
}

BallColor firstMissing(const BallColor (&choices)[3]) {
  for (BallColor color : choices) {
    if (!inPalette(color)) return color;
  }
  return choices[0];
}

}  // namespace

// Starting with nextKey 0, codes 3, 3, 1 store colour 3 under key 0 and colour 1 under key 1,
// leaving nextKey at 2.
void LevelData::AddToPalette(int code, int& nextKey) {
  if (!isPlainColor(code)) return;
  const auto color = static_cast<BallColor>(code);
  if (inPalette(color)) return;
  colorsDict[nextKey] = color;
  ++nextKey;
}

void LevelData::FillDefaultPalette() {
  colorsDict[0] = BallColor::yellow;
  colorsDict[1] = BallColor::red;
  // Only three colours are left to draw from, so more than five could never be completed.
  const int wanted = std::min(colors, maxColors);
  constexpr BallColor kDrawn[] = {BallColor::blue, BallColor::green, BallColor::violet};
  // With `colors` at 4 this runs twice and fills keys 2 and 3; with 2 or less it does not run,
  // leaving yellow and red.
  for (int i = 0; i < wanted - 2; ++i) {
    // Yellow is already in the palette, so the inner loop draws at least once. A source that
    // returns only 0 gives blue first, then green from firstMissing after 1000 repeated draws.
    BallColor color = BallColor::yellow;
    for (int draw = 0; inPalette(color); ++draw) {
      // A random source that keeps repeating itself must not hang the level start.
      color = draw < 1000 ? kDrawn[LevelServices::Random(0, 3)] : firstMissing(kDrawn);
    }
    colorsDict[i + 2] = color;
  }
}

// Limits only the upper end; a number below 0 comes back unchanged.
int LevelData::CapColors(int requested, std::string_view context, const LevelLog& warn) {
  if (requested <= maxColors) return requested;
  (warn ? warn : LevelServices::Log)(fmt::format("{}: {} colours asked, a level has at most {}; using {}",
                                                 context, requested, maxColors, maxColors));
  return maxColors;
}

int LevelData::CapSpiders(int requested, std::string_view context, const LevelLog& warn) {
  const int kept = std::clamp(requested, 0, maxSpiders);
  if (kept != requested) {
    (warn ? warn : LevelServices::Log)(fmt::format(
        "{}: {} spiders asked, a level starts with 0 to {}; using {}", context, requested, maxSpiders, kept));
  }
  return kept;
}
