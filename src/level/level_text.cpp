/*
 * Cuts level texts into lines and pieces and turns tokens into numbers and cell codes, reporting a
 * bad token as an empty optional. The splitters and trim return views into the caller's text,
 * which must outlive them, while removeAll, excerpt and errorAt build new strings. cellCode rests
 * on parseInt, which trims first, so white space around a token does no harm.
 */
#include "level/level_text.h"

#include "level/BallColor.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace level_text {

std::vector<Line> splitLines(std::string_view text) {
  std::vector<Line> lines;
  int number = 1;
  while (true) {
    const size_t end = text.find('\n');
    const std::string_view piece = text.substr(0, end);
    if (!piece.empty()) lines.push_back({number, piece});
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
    ++number;
  }
  return lines;
}

std::vector<std::string_view> splitDropEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (true) {
    const size_t end = text.find(separator);
    const std::string_view piece = text.substr(0, end);
    if (!piece.empty()) pieces.push_back(piece);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return pieces;
}

std::string_view trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kSpace);
  return text.substr(first, last - first + 1);
}

std::optional<int> parseInt(std::string_view text) {
  text = trim(text);
  // from_chars takes a minus sign but not a plus sign.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // ptr must reach the end, which refuses "12a"; ec covers a number too large for an int. "+-5"
  // keeps its plus sign above and is refused.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<int> cellCode(std::string_view text) {
  if (const std::optional<int> number = parseInt(text)) return numericCellCode(*number);
  text = trim(text);
  if (text.size() != 1) return std::nullopt;
  const std::optional<BallColor> special = specialBallForLetter(text.front());
  if (!special) return std::nullopt;
  return static_cast<int>(*special);
}

// Makes one pass and does not search the result again, so removing "GM=" from "GMGM==" gives
// "GM=". `word` must not be empty, or the loop would not advance.
std::string removeAll(std::string_view text, std::string_view word) {
  std::string out;
  while (true) {
    const size_t at = text.find(word);
    out.append(text.substr(0, at));
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + word.size());
  }
  return out;
}

std::string excerpt(std::string_view text) {
  // Counts bytes, from index 0. If a two-byte character occupies bytes 39 and 40, the loop below
  // steps back to 39 and leaves it out whole.
  size_t shown = std::min<size_t>(text.size(), 40);
  // Never cut a UTF-8 character in two.
  while (shown < text.size() && shown > 0 && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80)
    --shown;
  std::string out;
  for (const char c : text.substr(0, shown)) {
    if (c == '\r') {
      out += "\\r";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      out += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
    } else {
      out += c;
    }
  }
  if (shown < text.size()) out += fmt::format("...({} characters)", text.size());
  return out;
}

std::string errorAt(std::string_view resourceName, int line, std::string_view message) {
  return fmt::format("while loading '{}', line {}: {}", resourceName, line, message);
}

}  // namespace level_text
