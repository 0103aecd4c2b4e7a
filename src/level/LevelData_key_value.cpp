// The key-value encoding: "GM=", "LMT=", "MNS" header lines, then "data=" and comma-separated rows.
#include "level/LevelData.h"
#include "level/LevelServices.h"
#include "level/level_text.h"

#include <fmt/format.h>

namespace {

std::string notANumber(std::string_view what, std::string_view text) {
  return fmt::format("{} value '{}' is not a whole number", what,
                     level_text::excerpt(level_text::trim(text)));
}

}  // namespace

// Goals are emptied before the load, so they are gone even when the resource is missing; the
// reader itself only appends.
bool LevelData::LoadDataFromLocal(int currentLevel) {
  requestMissions.clear();
  return ReadResource(currentLevel, &ProcessGameDataFromString);
}

// Goes line by line and writes each value into the class fields at once, so a failing line leaves
// the earlier values in place. Header prefixes are tested before the row case, so a header is
// still recognised after "data=".
bool LevelData::ProcessGameDataFromString(std::string_view mapText, std::string_view resourceName,
                                          std::string& error) {
  using namespace level_text;
  // Rows only follow this file's own "data=" line.
  startReadData = false;
  spiders = 0;
  int row = 0;
  for (const Line& line : splitLines(mapText)) {
    // Returns false so that a check can set the error and leave in one `return fail(...)`.
    const auto fail = [&](const std::string& message) {
      error = errorAt(resourceName, line.number, message);
      return false;
    };
    if (line.text.starts_with("GM=")) {
      const std::string value = removeAll(line.text, "GM=");
      const std::optional<int> number = parseInt(value);
      if (!number) return fail(notANumber("GM", value));
      const std::optional<ModeGame> named = ModeFromNumber(*number);
      if (!named) return fail(UnknownMode(*number));
      mode = *named;
    } else if (line.text.starts_with("LMT=")) {
      const std::string value = removeAll(line.text, "LMT=");
      const std::optional<int> number = parseInt(value);
      if (!number) return fail(notANumber("LMT", value));
      if (*number > maxMoves)
        return fail(fmt::format("LMT gives {} moves; a level has at most {}", *number, maxMoves));
      limitAmount = static_cast<float>(*number);
    } else if (line.text.starts_with("SPIDERS=")) {
      const std::string value = removeAll(line.text, "SPIDERS=");
      const std::optional<int> number = parseInt(value);
      if (!number) return fail(notANumber("SPIDERS", value));
      spiders = CapSpiders(*number, errorAt(resourceName, line.number, "SPIDERS"));
    } else if (line.text.starts_with("MNS")) {
      // The pieces are views into `value`, so it must live as long as they do.
      const std::string value(trim(removeAll(line.text, "MNS")));
      const std::vector<std::string_view> pieces = splitDropEmpty(value, '/');
      for (size_t i = 0; i < pieces.size(); ++i) {
        const std::optional<int> amount = parseInt(pieces[i]);
        if (!amount) return fail(notANumber("MNS", pieces[i]));
        // The position decides the type: "MNS 5000/0/3" gives a Stars goal of 5000 and an Entity
        // goal of 3. A 0 adds no goal but still takes its position.
        if (*amount > 0) requestMissions.emplace_back(*amount, static_cast<MissionType>(i));
      }
    } else if (line.text.starts_with("data=")) {
      startReadData = true;
    } else if (startReadData) {
      const std::string cells = removeAll(line.text, "\r");
      const std::vector<std::string_view> pieces = splitDropEmpty(cells, ',');
      for (size_t n = 0; n < pieces.size(); ++n) {
        const std::optional<int> code = cellCode(pieces[n]);
        if (!code)
          return fail(fmt::format("cell {} value '{}' is not a whole number (or L, C or H)", n,
                                  excerpt(trim(pieces[n]))));
        // Cell 2 of row 4 goes to 2 + 11 × 4 = 46. Row 70 would start at 770, the map's size, and
        // is refused.
        const size_t index = n + mapColumns * static_cast<size_t>(row);
        if (index >= map.size())
          return fail(fmt::format("cell {} of row {} is outside the 11 x 70 field", n, row));
        map[index] = *code;
      }
      ++row;
    }
  }
  return true;
}
