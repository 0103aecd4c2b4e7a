/*
 * Reads the main level encoding into LevelData and the caller's LevelFileFields in one pass over
 * the lines. readMainLevel makes a fresh MainLevelReader, whose read() clears palette, map and
 * spiders, sends a line to a handler by its keyword and takes anything else as a grid row. Steps
 * that depend on the whole text, such as the Rounded row limit and the default palette, run after
 * the last line. The first failure stops the reading with a located error, and values already
 * stored stay; too many colours or spiders, or codes 8 and 9, give a warning instead.
 */
#include "level/main_level_reader.h"

#include "level/LevelData.h"
#include "level/level_text.h"

#include <fmt/format.h>

#include <vector>

namespace {

using level_text::Line;

/// One read of a main-encoding text; holds what the steps share.
class MainLevelReader {
 public:
  // Keeps references to the fields, error and log and a view of the name, so all of them must
  // outlive the reader.
  MainLevelReader(std::string_view resourceName, LevelFileFields& fields, std::string& error,
                  const LevelLog& warn)
      : resourceName_(resourceName), fields_(fields), error_(error), warn_(warn) {}

  // The size is checked first, so a refused text leaves the current level untouched. Values not
  // cleared here, such as stars and moves, keep those of the level before unless a line sets them.
  bool read(std::string_view text) {
    if (text.size() > LevelData::maxFileBytes)
      return fail(fmt::format("the file is larger than {} KiB", LevelData::maxFileBytes / 1024));
    LevelData::colorsDict.clear();
    LevelData::map.fill(0);
    LevelData::spiders = 0;
    for (const Line& line : level_text::splitLines(text)) {
      line_ = line.number;
      if (!readLine(line.text)) return false;
    }
    if (!checkRoundedRows()) return false;
    if (meaningless_ > 0) {
      line_ = firstMeaninglessLine_;
      warn(fmt::format("{} cell(s) with code 8 or 9, which mean nothing; they are shown as empty balls",
                       meaningless_));
    }
    // Waits until the end because COLOR LIMIT may come after the rows. The palette is empty here
    // when no cell held a plain colour.
    if (LevelData::colorsDict.empty()) LevelData::FillDefaultPalette();
    return true;
  }

 private:
  bool readLine(std::string_view text) {
    if (text.starts_with("MODE ")) return readMode(text);
    if (text.starts_with("SIZE ")) return readSize(text);
    if (text.starts_with("LIMIT ")) return readLimit(text);
    if (text.starts_with("COLOR LIMIT ")) return readColorLimit(text);
    if (text.starts_with("STARS ")) return readStars(text);
    if (text.starts_with("SPIDERS ")) return readSpiders(text);
    return readRow(text);
  }

  bool readMode(std::string_view text) {
    int value = 0;
    if (!number(text, "MODE", value)) return false;
    const std::optional<ModeGame> mode = LevelData::ModeFromNumber(value);
    if (!mode) return fail(LevelData::UnknownMode(value));
    LevelData::mode = *mode;
    return true;
  }

  // "SIZE 11/70" gives the pieces 11 and 70. Both are stored in fields_ before the range checks,
  // so a refused size is still left there.
  bool readSize(std::string_view text) {
    const auto pieces = list(text, "SIZE", 2);
    if (!pieces) return false;
    if (!piece(*pieces, 0, "SIZE", fields_.maxCols) || !piece(*pieces, 1, "SIZE", fields_.maxRows))
      return false;
    // Rows are stored SIZE columns apart but read back 11 apart: any other width scatters the balls.
    if (fields_.maxCols != LevelData::mapColumns)
      return fail(
          fmt::format("SIZE gives {} columns; a level has {}", fields_.maxCols, LevelData::mapColumns));
    if (fields_.maxRows < 1 || fields_.maxRows > LevelData::mapRows)
      return fail(
          fmt::format("SIZE gives {} rows; a level has 1 to {}", fields_.maxRows, LevelData::mapRows));
    return true;
  }

  bool readLimit(std::string_view text) {
    const auto pieces = list(text, "LIMIT", 2);
    if (!pieces) return false;
    int type = 0;
    int moves = 0;
    if (!piece(*pieces, 0, "LIMIT", type)) return false;
    if (type != static_cast<int>(LIMIT::MOVES))
      return fail(fmt::format("LIMIT kind {} is not 0 (moves, the only kind)", type));
    fields_.limitType = LIMIT::MOVES;
    if (!piece(*pieces, 1, "LIMIT", moves)) return false;
    if (moves > LevelData::maxMoves)
      return fail(fmt::format("LIMIT gives {} moves; a level has at most {}", moves, LevelData::maxMoves));
    LevelData::LimitAmount(static_cast<float>(moves));
    return true;
  }

  bool readColorLimit(std::string_view text) {
    int value = 0;
    if (!number(text, "COLOR LIMIT", value)) return false;
    // CapColors limits only the upper end, so negative numbers have to be stopped here; 7 goes on
    // and becomes 5 with a warning.
    if (value < 0) return fail(fmt::format("COLOR LIMIT {} is below 0", value));
    LevelData::colors = LevelData::CapColors(value, context(), warn_);
    return true;
  }

  bool readStars(std::string_view text) {
    const auto pieces = list(text, "STARS", 3);
    if (!pieces) return false;
    // Each score is stored as soon as it passes, so a bad third one leaves the first two replaced.
    for (auto [i, star] : {std::pair{0, &LevelData::star1}, {1, &LevelData::star2}, {2, &LevelData::star3}}) {
      int score = 0;
      if (!piece(*pieces, static_cast<size_t>(i), "STARS", score)) return false;
      if (score < 0 || score > LevelData::maxStarScore)
        return fail(fmt::format("STARS score {} is not between 0 and {}", score, LevelData::maxStarScore));
      *star = score;
    }
    return true;
  }

  bool readSpiders(std::string_view text) {
    int value = 0;
    if (!number(text, "SPIDERS", value)) return false;
    LevelData::spiders = LevelData::CapSpiders(value, context(), warn_);
    return true;
  }

  // Repeated spaces make no cells, and a short row leaves its remaining cells at the 0 that read()
  // filled in.
  bool readRow(std::string_view text) {
    const std::vector<std::string_view> tokens = level_text::splitDropEmpty(text, ' ');
    // A longer row would run on into the start of the next one.
    if (static_cast<int>(tokens.size()) > LevelData::mapColumns) {
      return fail(fmt::format("row {} has {} cells; a row has at most {}", row_, tokens.size(),
                              LevelData::mapColumns));
    }
    for (size_t n = 0; n < tokens.size(); ++n) {
      if (!readCell(tokens[n], static_cast<int>(n))) return false;
    }
    ++row_;
    return true;
  }

  // Only the first character of the token counts, so a last token "3\r" reads as 3.
  bool readCell(std::string_view token, int column) {
    const char first = token.front();
    const std::optional<BallColor> special = specialBallForLetter(first);
    if ((first < '0' || first > '9') && !special) {
      return fail(fmt::format("cell {} of row {}: '{}' is not a cell code (a digit 0-9, or L, C or H)",
                              column, row_, level_text::excerpt(token)));
    }
    const int code = special ? static_cast<int>(*special) : first - '0';
    // Column 4 of row 2 gives 4 + 11 × 2 = 26; row 70 starts at 770 and is refused.
    const long index = column + static_cast<long>(LevelData::mapColumns) * row_;
    if (index >= LevelData::mapSize) {
      return fail(fmt::format("cell {} of row {} lies outside the {} x {} field", column, row_,
                              LevelData::mapColumns, LevelData::mapRows));
    }
    if (code == static_cast<int>(BallColor::centerball) && LevelData::mode == ModeGame::Animals)
      ++fields_.counter;
    // The count rises for each 8 or 9; comparing its old value with 0 stores the line of the first
    // one only.
    if ((code == 8 || code == 9) && meaningless_++ == 0) firstMeaninglessLine_ = line_;
    // Remembers the first non-zero cell from row 15 on, whatever the mode, because a later line
    // may still change the mode; checkRoundedRows decides at the end.
    if (code != 0 && row_ >= LevelData::roundedRows && tooLowForRoundedRow_ < 0) {
      tooLowForRoundedRow_ = row_;
      tooLowForRoundedLine_ = line_;
    }
    LevelData::AddToPalette(code, paletteKey_);
    LevelData::map[index] = code;
    return true;
  }

  // Checked once the whole file is read, since MODE may come after the rows.
  bool checkRoundedRows() {
    if (LevelData::mode != ModeGame::Rounded || tooLowForRoundedRow_ < 0) return true;
    // fail() reports line_, so it is set back to the line of the row found.
    line_ = tooLowForRoundedLine_;
    return fail(
        fmt::format("row {} holds balls; a Rounded level has at most {} rows (0 to {}), lower ones "
                    "would cover the launcher",
                    tooLowForRoundedRow_, LevelData::roundedRows, LevelData::roundedRows - 1));
  }

  // One integer after removing every occurrence of the keyword.
  bool number(std::string_view text, std::string_view keyword, int& out) {
    const std::string value = level_text::removeAll(text, keyword);
    const std::optional<int> parsed = level_text::parseInt(value);
    if (!parsed) return fail(notANumber(keyword, value));
    out = *parsed;
    return true;
  }

  // The "/" list after removing every occurrence of the keyword; at least `needed` pieces.
  std::optional<std::vector<std::string>> list(std::string_view text, std::string_view keyword,
                                               size_t needed) {
    // The pieces are copied into strings because views into the local `value` would dangle after
    // the return. Pieces beyond `needed` are accepted, and the callers do not read them.
    const std::string value(level_text::trim(level_text::removeAll(text, keyword)));
    std::vector<std::string> pieces;
    for (std::string_view piece : level_text::splitDropEmpty(value, '/')) pieces.emplace_back(piece);
    if (pieces.size() < needed) {
      fail(fmt::format("{} needs {} numbers separated by '/', found {}", keyword, needed, pieces.size()));
      return std::nullopt;
    }
    return pieces;
  }

  // `i` must be below the size, which list() ensures through its `needed` count. `out` stays as it
  // was if parsing fails.
  bool piece(const std::vector<std::string>& pieces, size_t i, std::string_view keyword, int& out) {
    const std::optional<int> parsed = level_text::parseInt(pieces[i]);
    if (!parsed) return fail(notANumber(keyword, pieces[i]));
    out = *parsed;
    return true;
  }

  static std::string notANumber(std::string_view keyword, std::string_view value) {
    return fmt::format("{} value '{}' is not a whole number", keyword,
                       level_text::excerpt(level_text::trim(value)));
  }

  std::string context() const { return fmt::format("while loading '{}', line {}", resourceName_, line_); }

  void warn(const std::string& message) {
    const std::string line = fmt::format("{}: {}", context(), message);
    if (warn_) {
      warn_(line);
    } else {
      LevelServices::Log(line);
    }
  }

  bool fail(const std::string& message) {
    error_ = level_text::errorAt(resourceName_, line_, message);
    return false;
  }

  std::string_view resourceName_;
  LevelFileFields& fields_;
  std::string& error_;
  const LevelLog& warn_;
  int line_ = 0;
  // Zero-based grid row, counted apart from line_, since keyword lines and empty lines take no
  // row.
  int row_ = 0;
  int paletteKey_ = 0;
  // Stays -1 until a non-zero cell turns up in row 15 or lower.
  int tooLowForRoundedRow_ = -1;
  int tooLowForRoundedLine_ = 0;
  int meaningless_ = 0;
  int firstMeaninglessLine_ = 0;
};

}  // namespace

// A new reader for each call starts the line, row and palette counters afresh, while
// `fields.counter` goes on from the value the caller passes in.
bool readMainLevel(std::string_view text, std::string_view resourceName, LevelFileFields& fields,
                   std::string& error, const LevelLog& warn) {
  MainLevelReader reader(resourceName, fields, error, warn);
  return reader.read(text);
}
