#include "level/main_level_reader.h"

#include "level/level_data.h"
#include "level/level_text.h"

#include <fmt/format.h>

#include <vector>

namespace {

using level_text::Line;

/// One read of a main-encoding text; holds what the steps share.
class MainLevelReader {
 public:
  MainLevelReader(std::string_view resourceName, LevelFileFields& fields, std::string& error,
                  const LevelLog& warn)
      : resourceName_(resourceName), fields_(fields), error_(error), warn_(warn) {}

  bool read(std::string_view text) {
    LevelData::colorsDict.clear();
    LevelData::map.fill(0);
    LevelData::spiders = 0;
    for (const Line& line : level_text::splitLines(text)) {
      line_ = line.number;
      if (!readLine(line.text)) return false;
    }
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
    LevelData::mode = static_cast<ModeGame>(value);
    if (value < 0 || value > 2)
      warn(fmt::format("MODE {} is not 0 (Vertical), 1 (Animals) or 2 (Rounded)", value));
    return true;
  }

  bool readSize(std::string_view text) {
    const auto pieces = list(text, "SIZE", 2);
    if (!pieces) return false;
    if (!piece(*pieces, 0, "SIZE", fields_.maxCols) || !piece(*pieces, 1, "SIZE", fields_.maxRows))
      return false;
    if (fields_.maxCols != LevelData::mapColumns) {
      warn(fmt::format("SIZE gives {} columns; the field is read back with {}", fields_.maxCols,
                       LevelData::mapColumns));
    }
    return true;
  }

  bool readLimit(std::string_view text) {
    const auto pieces = list(text, "LIMIT", 2);
    if (!pieces) return false;
    int type = 0;
    int moves = 0;
    if (!piece(*pieces, 0, "LIMIT", type)) return false;
    fields_.limitType = static_cast<LIMIT>(type);
    if (!piece(*pieces, 1, "LIMIT", moves)) return false;
    LevelData::LimitAmount(static_cast<float>(moves));
    return true;
  }

  bool readColorLimit(std::string_view text) {
    int value = 0;
    if (!number(text, "COLOR LIMIT", value)) return false;
    LevelData::colors = LevelData::CapColors(value, context(), warn_);
    return true;
  }

  bool readStars(std::string_view text) {
    const auto pieces = list(text, "STARS", 3);
    if (!pieces) return false;
    return piece(*pieces, 0, "STARS", LevelData::star1) && piece(*pieces, 1, "STARS", LevelData::star2) &&
           piece(*pieces, 2, "STARS", LevelData::star3);
  }

  bool readSpiders(std::string_view text) {
    int value = 0;
    if (!number(text, "SPIDERS", value)) return false;
    LevelData::spiders = LevelData::CapSpiders(value, context(), warn_);
    return true;
  }

  bool readRow(std::string_view text) {
    const std::vector<std::string_view> tokens = level_text::splitDropEmpty(text, ' ');
    if (static_cast<int>(tokens.size()) > fields_.maxCols) {
      warn(fmt::format("row {} has {} cells, more than the {} columns of SIZE", row_, tokens.size(),
                       fields_.maxCols));
    }
    for (size_t n = 0; n < tokens.size(); ++n) {
      if (!readCell(tokens[n], static_cast<int>(n))) return false;
    }
    ++row_;
    return true;
  }

  bool readCell(std::string_view token, int column) {
    const char first = token.front();
    if (first < '0' || first > '9') {
      return fail(fmt::format("cell {} of row {}: '{}' is not a cell code (a digit 0-9)", column, row_,
                              printable(token)));
    }
    const int code = first - '0';
    const long index = column + static_cast<long>(fields_.maxCols) * row_;
    if (index < 0 || index >= LevelData::mapSize) {
      return fail(fmt::format("cell {} of row {} lies outside the {} x {} field", column, row_,
                              LevelData::mapColumns, LevelData::mapRows));
    }
    if (code == static_cast<int>(BallColor::centerball) && LevelData::mode == ModeGame::Animals)
      ++fields_.counter;
    LevelData::AddToPalette(code, paletteKey_);
    LevelData::map[index] = code;
    return true;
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
    const std::string value(level_text::trim(level_text::removeAll(text, keyword)));
    std::vector<std::string> pieces;
    for (std::string_view piece : level_text::splitDropEmpty(value, '/')) pieces.emplace_back(piece);
    if (pieces.size() < needed) {
      fail(fmt::format("{} needs {} numbers separated by '/', found {}", keyword, needed, pieces.size()));
      return std::nullopt;
    }
    return pieces;
  }

  bool piece(const std::vector<std::string>& pieces, size_t i, std::string_view keyword, int& out) {
    const std::optional<int> parsed = level_text::parseInt(pieces[i]);
    if (!parsed) return fail(notANumber(keyword, pieces[i]));
    out = *parsed;
    return true;
  }

  static std::string notANumber(std::string_view keyword, std::string_view value) {
    return fmt::format("{} value '{}' is not a whole number", keyword, printable(level_text::trim(value)));
  }

  // Control characters such as a lone carriage return would vanish from a log line.
  static std::string printable(std::string_view text) {
    std::string out;
    for (const char c : text) {
      if (c == '\r') {
        out += "\\r";
      } else if (static_cast<unsigned char>(c) < 0x20) {
        out += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
      } else {
        out += c;
      }
    }
    return out;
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
  int row_ = 0;
  int paletteKey_ = 0;
};

}  // namespace

bool readMainLevel(std::string_view text, std::string_view resourceName, LevelFileFields& fields,
                   std::string& error, const LevelLog& warn) {
  MainLevelReader reader(resourceName, fields, error, warn);
  return reader.read(text);
}
