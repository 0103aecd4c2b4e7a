#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small text helpers shared by the level readers.
namespace level_text {

/// One non-empty line of a level text with its line number in the file (from 1).
struct Line {
  int number;
  std::string_view text;
};

/// Splits at "\n" and drops empty pieces; a piece holding only "\r" is kept.
std::vector<Line> splitLines(std::string_view text);

/// Splits at `separator` and drops empty pieces.
std::vector<std::string_view> splitDropEmpty(std::string_view text, char separator);

/// Strips spaces, tabs, carriage returns and other ASCII white space from both ends.
std::string_view trim(std::string_view text);

/// A decimal integer with an optional sign and white space around it; none if the text is anything else
/// or does not fit an int.
std::optional<int> parseInt(std::string_view text);

/// A numeric cell of the key-value or tile-map form: a whole number (read through numericCellCode) or
/// the letter of a special ball (L, C, H) alone; none for anything else.
std::optional<int> cellCode(std::string_view text);

/// `text` with every occurrence of `word` removed.
std::string removeAll(std::string_view text, std::string_view word);

/// `text` fit for a one-line message: control characters escaped ("\r", "\x01") and anything past 40
/// characters cut ("1111...(5242880 characters)"), so a huge bad token cannot become a huge log line.
std::string excerpt(std::string_view text);

/// "while loading 'Levels/12', line 7: message".
std::string errorAt(std::string_view resourceName, int line, std::string_view message);

}  // namespace level_text
