/*
 * Turns "key = value" text into a settings object and publishes the one instance the adverts read
 * through THIS. ensureLoaded fetches the resource, parse applies its lines over the defaults, and
 * install takes ownership. The readers number and rule write their output only on success, so a
 * refused line leaves the setting as it was.
 */
#include "ads/LevelEditorBase.h"

#include "engine/engine.h"
#include "engine/platform/log.h"

#include <charconv>
#include <locale>
#include <sstream>
#include <utility>

namespace {

// Dropping '\r' at the end lets a file with CRLF line ends read the same. The result is a view
// into the caller's text.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

template <class T>
bool number(std::string_view s, T& out) {
  T v{};
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be the number: "12" is taken, but "12x" stops at the x and is refused, as
  // is a value too large for T.
  if (error != std::errc{} || end != s.data() + s.size()) return false;
  out = v;
  return true;
}

// Reals by stream in the classic locale: not every standard library has from_chars for them.
bool number(std::string_view s, float& out) {
  std::istringstream in{std::string(s)};
  in.imbue(std::locale::classic());
  float v = 0;
  char extra = 0;
  // Reading one more character finds leftovers even after spaces, so "2.5 s" is refused.
  if (!(in >> v) || (in >> extra)) return false;
  out = v;
  return true;
}

// "GameOver ZoneVideo 3"
bool rule(std::string_view value, AdEvents& out) {
  std::istringstream words{std::string(value)};
  std::string state, type, every, extra;
  if (!(words >> state >> type >> every) || (words >> extra)) return false;
  auto s = gameStateNamed(state);
  auto t = adTypeNamed(type);
  int n = 0;
  if (!s || !t || !number(std::string_view(every), n)) return false;
  out = {*s, *t, n};
  return true;
}

// Settings that are taken as written.
std::string* textSetting(LevelEditorBase& b, std::string_view key) {
  // Member pointers let one table serve whichever object is passed in; the pointer returned points
  // into `b`.
  const std::pair<std::string_view, std::string LevelEditorBase::*> keys[] = {
      {"androidBanner", &LevelEditorBase::androidBanner},
      {"androidInterstitial", &LevelEditorBase::androidInterstitial},
      {"androidRewarded", &LevelEditorBase::androidRewarded},
      {"storeDetailsUrl", &LevelEditorBase::storeDetailsUrl},
      {"moreGamesUrl", &LevelEditorBase::moreGamesUrl},
      {"promotedAppA", &LevelEditorBase::promotedAppA},
      {"promotedAppB", &LevelEditorBase::promotedAppB},
      {"promotedAppC", &LevelEditorBase::promotedAppC},
      {"pingAddress", &LevelEditorBase::pingAddress},
  };
  for (const auto& [name, member] : keys)
    if (name == key) return &(b.*member);
  return nullptr;
}

}  // namespace

LevelEditorBase LevelEditorBase::parse(std::string_view text) {
  LevelEditorBase b;
  int lineNumber = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = trim(text.substr(0, end));
    // The last line may have no newline. Without the npos case, end + 1 would wrap to 0 and the
    // loop would read the same text for ever.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    // Only the first '=' splits, so an address ending in "?id=" keeps its own.
    const size_t eq = line.find('=');
    const std::string_view key = trim(line.substr(0, eq));
    const std::string_view value =
        eq == std::string_view::npos ? std::string_view{} : trim(line.substr(eq + 1));
    bool ok = eq != std::string_view::npos && !value.empty();
    int flag = 0;
    AdEvents r;
    // A line without '=' or without a value skips the key tests and goes straight to the warning.
    if (!ok) {
    } else if (key == "enableZoneVideoAds") {
      ok = number(value, flag) && (flag == 0 || flag == 1);
      if (ok) b.enableZoneVideoAds = flag == 1;
    } else if (key == "rewardedGems") {
      int gems = 0;
      ok = number(value, gems) && gems >= 0;
      if (ok) b.rewardedGems = gems;
    } else if (key == "graceLevelsWon") {
      int won = 0;
      ok = number(value, won) && won >= 0;
      if (ok) b.graceLevelsWon = won;
    } else if (key == "graceFirstStart") {
      ok = number(value, flag) && (flag == 0 || flag == 1);
      if (ok) b.graceFirstStart = flag == 1;
    } else if (key == "rule") {
      ok = rule(value, r);
      // Rules add up in file order, as test devices do; for the other keys the last usable line
      // wins.
      if (ok) b.adsEvents.push_back(r);
    } else if (std::string* setting = textSetting(b, key)) {
      *setting = value;
    } else if (key == "testDevice") {
      b.testDevices.emplace_back(value);
    } else if (key == "pingWaitingTime") {
      float t = 0;
      ok = number(value, t) && t > 0 && t <= 30;
      if (ok) b.pingWaitingTime = t;
    } else {
      engine::log::warn("ads", "LevelEditorBase line {}: unknown key '{}' skipped", lineNumber, key);
      continue;
    }
    if (!ok) engine::log::warn("ads", "LevelEditorBase line {}: cannot use '{}', skipped", lineNumber, line);
  }
  return b;
}

LevelEditorBase& LevelEditorBase::install(LevelEditorBase settings) {
  // This destroys the previous object, so references from earlier calls must not be kept across an
  // install.
  owned_ = std::make_unique<LevelEditorBase>(std::move(settings));
  THIS = owned_.get();
  return *THIS;
}

LevelEditorBase& LevelEditorBase::ensureLoaded(engine::Engine& e) {
  if (THIS) return *THIS;
  std::optional<std::string> text = e.resources().loadText("LevelEditorBase");
  // Defaults are installed even when the resource is missing, so THIS is set and later calls do
  // not try to load again.
  return install(text ? parse(*text) : LevelEditorBase{});
}
