#include "profile/progress_transfer.h"

#include "engine/platform/clock.h"
#include "engine/platform/safe_file_writer.h"
#include "engine/store/settings_store.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

namespace progress {

namespace {

constexpr std::string_view kFormatName = "hexpop-progress";
// A real progress file is a few kilobytes; anything far larger is not one.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;
// In bytes. Limits a text value, and also how much of an unknown key is quoted in the error
// message.
constexpr size_t kMaxTextLength = 64;
constexpr int kMaxLevel = 9999;
// Below the largest 32-bit int (2,147,483,647), so a count that passes the range check fits when
// storeValue reads it as int.
constexpr double kMaxCount = 1'000'000'000;

// Picks the store getter on export, the type check on import and the setter that writes the value.
enum class Kind { Int, Float, Text };

/// One key of the stored-settings table, or a family of per-level keys (prefix, level number,
/// suffix), with what it may hold.
struct KeyRule {
  std::string_view prefix;
  std::string_view suffix = {};
  bool perLevel = false;
  Kind kind = Kind::Int;
  double min = 0;
  double max = 1;
  /// A best value (stars, best score, the level reached): an import never lowers it.
  bool best = false;
  /// A moment (LocalMoment text): an import never moves it back, or the refill of lives would count
  /// the same time again.
  bool latest = false;
};

constexpr std::array kRules{
    KeyRule{"Lauched"},
    KeyRule{"Gems", {}, false, Kind::Int, 0, kMaxCount},
    KeyRule{"Lifes", {}, false, Kind::Int, 0, 5},
    KeyRule{"RestLifeTimer", {}, false, Kind::Float, 0, 900},
    KeyRule{"DateOfExit", {}, false, Kind::Text, 0, 1, false, true},
    KeyRule{"Music"},
    KeyRule{"Sound"},
    KeyRule{"Muted"},
    KeyRule{"ColourBlind"},
    KeyRule{"LeftHanded"},
    KeyRule{"PreciseAim"},
    KeyRule{"Language", {}, false, Kind::Text},
    KeyRule{"OnTimeSetPower", {}, false, Kind::Int, 0, kMaxCount},
    KeyRule{"FiveBallsBoost", {}, false, Kind::Int, 0, kMaxCount},
    KeyRule{"ColorBallBoost", {}, false, Kind::Int, 0, kMaxCount},
    KeyRule{"FireBallBoost", {}, false, Kind::Int, 0, kMaxCount},
    KeyRule{"OpenLevel", {}, false, Kind::Int, 0, kMaxLevel, true},
    KeyRule{"TotalLevel", {}, false, Kind::Int, 0, kMaxLevel, true},
    KeyRule{"OnLevel_177", {}, false, Kind::Int, 0, kMaxCount},
    KeyRule{"OnLevel_349", {}, false, Kind::Int, 0, kMaxCount},
    KeyRule{"EndingSeen", {}, false, Kind::Int, 0, kMaxLevel},
    KeyRule{"Value_For_One", {}, false, Kind::Int, 0, kMaxCount},
    KeyRule{"Rated"},
    KeyRule{"adsOpened"},
    KeyRule{"noSound"},
    KeyRule{"Level", {}, false, Kind::Int, 0, kMaxLevel},
    KeyRule{"Level.", ".StarsCount", true, Kind::Int, 0, 3, true},
    KeyRule{"Score", {}, true, Kind::Int, 0, std::numeric_limits<int>::max(), true},
};

/// FNV-1a, 64 bits: catches a damaged file and a value edited by hand. It is no seal: anyone who
/// reads this code can compute it for an edited file (README says what that means).
std::string checksumOf(int version, const nlohmann::json& values) {
  const std::string text = fmt::format("{}\n{}\n{}", kFormatName, version, values.dump());
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return fmt::format("{:016x}", hash);
}

nlohmann::json documentOf(int version, const nlohmann::json& values) {
  return {{"format", kFormatName},
          {"version", version},
          {"values", values},
          {"checksum", checksumOf(version, values)}};
}

// Accepts 1 to kMaxLevel, written with minDigits to five digits; leading zeros are allowed.
bool isLevelNumber(std::string_view digits, size_t minDigits) {
  if (digits.size() < minDigits || digits.size() > 5) return false;
  if (!std::all_of(digits.begin(), digits.end(),
                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return false;
  // The length and digit tests above keep stoi from throwing: five digits cannot overflow an int.
  int n = std::stoi(std::string(digits));
  return n >= 1 && n <= kMaxLevel;
}

// Gives a pointer into the constant table, so it stays valid, or null for a key that may not
// travel. "Level.012.StarsCount" has 20 characters; without the 6 of the prefix and the 11 of the
// suffix, the 3 in the middle, "012", must be a level number.
const KeyRule* ruleFor(std::string_view key) {
  for (const KeyRule& rule : kRules) {
    if (!rule.perLevel) {
      if (key == rule.prefix) return &rule;
      continue;
    }
    // The length test comes first: it leaves at least one character for the number and keeps
    // prefix and suffix from overlapping, so the subtraction below cannot wrap.
    if (key.size() <= rule.prefix.size() + rule.suffix.size() || !key.starts_with(rule.prefix) ||
        !key.ends_with(rule.suffix))
      continue;
    std::string_view number =
        key.substr(rule.prefix.size(), key.size() - rule.prefix.size() - rule.suffix.size());
    // "Level.{0:000}.StarsCount" writes at least three digits; "Score7" has none to spare.
    if (isLevelNumber(number, rule.suffix.empty() ? 1 : 3)) return &rule;
  }
  return nullptr;
}

// The store answers a getter of the wrong type with its default; two defaults tell the cases apart.
std::optional<int> storedInt(const engine::SettingsStore& store, std::string_view key) {
  // A stored 7 answers 7 both times; a value of another type answers 0 and then 1, which differ,
  // so the result is empty.
  int a = store.getInt(key, 0), b = store.getInt(key, 1);
  return a == b ? std::optional<int>(a) : std::nullopt;
}

std::optional<float> storedFloat(const engine::SettingsStore& store, std::string_view key) {
  float a = store.getFloat(key, 0.0f), b = store.getFloat(key, 1.0f);
  return a == b ? std::optional<float>(a) : std::nullopt;
}

std::optional<std::string> storedText(const engine::SettingsStore& store, std::string_view key) {
  std::string a = store.getString(key, ""), b = store.getString(key, "-");
  return a == b ? std::optional<std::string>(a) : std::nullopt;
}

// Empty when the stored type does not match the rule; exportTo then leaves the key out instead of
// writing a default.
std::optional<nlohmann::json> exportedValue(const engine::SettingsStore& store, const std::string& key,
                                            Kind kind) {
  switch (kind) {
    case Kind::Int:
      if (auto v = storedInt(store, key)) return nlohmann::json(*v);
      break;
    case Kind::Float:
      if (auto v = storedFloat(store, key)) return nlohmann::json(*v);
      break;
    case Kind::Text:
      if (auto v = storedText(store, key)) return nlohmann::json(*v);
      break;
  }
  return std::nullopt;
}

/// Empty when the value fits its rule; else what is wrong with it.
std::string checkValue(const std::string& key, const nlohmann::json& value, const KeyRule& rule) {
  switch (rule.kind) {
    case Kind::Int:
      // A number written as 3.0 is refused too, since the parser holds it as floating point.
      if (!value.is_number_integer()) return "'" + key + "' must be a whole number";
      break;
    case Kind::Float:
      if (!value.is_number()) return "'" + key + "' must be a number";
      break;
    case Kind::Text:
      if (!value.is_string()) return "'" + key + "' must be a text";
      if (value.get_ref<const std::string&>().size() > kMaxTextLength) return "'" + key + "' is too long";
      // Texts have no range, so they leave before the numeric check.
      return {};
  }
  // Compared as double, so a whole number too large for int is caught here, before storeValue
  // narrows it.
  double n = value.get<double>();
  if (!(n >= rule.min && n <= rule.max)) return "'" + key + "' is out of range";
  return {};
}

std::optional<std::string> readSmallFile(const std::filesystem::path& file, std::string& problem) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    problem = "not a readable file";
    return std::nullopt;
  }
  // The size is asked for before `error` is looked at, so a failed query is refused as well.
  if (std::filesystem::file_size(file, error) > kMaxFileBytes || error) {
    problem = "too large to be a progress file";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file gets past this test with an empty text, which checkedValues then refuses because
  // it does not parse.
  if (!in && !in.eof()) {
    problem = "cannot be read";
    return std::nullopt;
  }
  return text.str();
}

const nlohmann::json* member(const nlohmann::json& doc, std::string_view name) {
  const auto found = doc.find(name);
  return found == doc.end() ? nullptr : &*found;
}

/// The checked values of a progress document, or nothing with the reason in `problem`. Every member
/// is looked at for its type before it is read: an edited file may hold anything anywhere.
std::optional<nlohmann::json> checkedValues(const std::string& text, std::string& problem) {
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  const nlohmann::json* format = doc.is_object() ? member(doc, "format") : nullptr;
  if (!format || !format->is_string() || format->get_ref<const std::string&>() != kFormatName) {
    problem = "not a hexpop progress file";
    return std::nullopt;
  }
  const nlohmann::json* version = member(doc, "version");
  if (!version || !version->is_number_integer() || version->get<long long>() < 1) {
    problem = "has no valid format version";
    return std::nullopt;
  }
  if (version->get<long long>() > kFormatVersion) {
    problem = "was written by a newer hexpop (format " + std::to_string(version->get<long long>()) + ")";
    return std::nullopt;
  }
  if (version->get<long long>() < kFormatVersion) {
    problem = "was written by an older hexpop, before progress files carried a checksum; export it again";
    return std::nullopt;
  }
  const nlohmann::json* values = member(doc, "values");
  if (!values || !values->is_object()) {
    problem = "has no values";
    return std::nullopt;
  }
  const nlohmann::json* checksum = member(doc, "checksum");
  if (!checksum || !checksum->is_string() ||
      checksum->get_ref<const std::string&>() != checksumOf(kFormatVersion, *values)) {
    problem = "does not match its checksum (damaged or edited)";
    return std::nullopt;
  }
  for (const auto& [key, value] : values->items()) {
    const KeyRule* rule = ruleFor(key);
    if (!rule) {
      problem = "holds the unknown key '" + key.substr(0, kMaxTextLength) + "'";
      return std::nullopt;
    }
    if (std::string wrong = checkValue(key, value, *rule); !wrong.empty()) {
      problem = "holds a bad value: " + wrong;
      return std::nullopt;
    }
  }
  return *values;
}

engine::SettingsStore::Write writeOf(const std::string& key, const nlohmann::json& value,
                                     const KeyRule& rule) {
  switch (rule.kind) {
    case Kind::Int:
      // A best value is raised in the store itself, so a game running meanwhile cannot lower it either.
      return {key, value.get<int>(), rule.best};
    case Kind::Float:
      return {key, value.get<float>()};
    case Kind::Text:
      return {key, value.get<std::string>()};
  }
  return {key, 0};
}

/// False when the store holds a later moment than `text` under `key` (or `text` is none).
bool movesForward(const engine::SettingsStore& store, const std::string& key, const std::string& text) {
  const int offset = engine::SystemClock().moment().utcOffsetSeconds;
  const auto stored = engine::LocalMoment::parse(store.getString(key), offset);
  const auto given = engine::LocalMoment::parse(text, offset);
  if (!stored || stored->local == engine::DateTime{}) return true;
  return given && given->utcSeconds() > stored->utcSeconds();
}

bool importChecked(engine::SettingsStore& store, const std::filesystem::path& file, std::string& problem) {
  auto text = readSmallFile(file, problem);
  auto values = text ? checkedValues(*text, problem) : std::nullopt;
  if (!values) {
    problem += "; nothing was changed";
    return false;
  }
  std::vector<engine::SettingsStore::Write> writes;
  for (const auto& [key, value] : values->items()) {
    const KeyRule& rule = *ruleFor(key);
    if (rule.latest && !movesForward(store, key, value.get<std::string>())) continue;
    writes.push_back(writeOf(key, value, rule));
  }
  // All of it or none: a kill or a full disk halfway must not leave half of another machine's progress.
  std::string refused;
  if (!store.apply(writes, refused)) {
    problem = "was read, but " + refused + "; nothing was changed";
    return false;
  }
  store.flush();
  return true;
}

}  // namespace

bool isPlayerKey(std::string_view key) {
  return ruleFor(key) != nullptr;
}

bool exportTo(const engine::SettingsStore& store, const std::filesystem::path& file, std::string& problem) {
  nlohmann::json values = nlohmann::json::object();
  for (const std::string& key : store.keys()) {
    const KeyRule* rule = ruleFor(key);
    if (!rule) continue;
    if (auto value = exportedValue(store, key, rule->kind)) values[key] = *value;
  }
  const nlohmann::json doc = documentOf(kFormatVersion, values);
  std::string reason;
  if (!engine::writeFileSafely(file, doc.dump(2) + "\n", reason)) {
    problem = "cannot be written: " + reason;
    return false;
  }
  return true;
}

bool importFrom(engine::SettingsStore& store, const std::filesystem::path& file, std::string& problem) {
  try {
    return importChecked(store, file, problem);
  } catch (const std::exception& e) {
    // Every read above checks its type first; this only keeps a fault of ours from ending the game.
    problem = std::string("cannot be read (") + e.what() + "); nothing was changed";
    return false;
  }
}

std::string documentText(std::string_view valuesJson, int version) {
  nlohmann::json values = nlohmann::json::parse(valuesJson, nullptr, false);
  if (!values.is_object()) return {};
  return documentOf(version, values).dump();
}

}  // namespace progress
