/*
 * Works out which languages the environment asks for and picks the best one on offer.
 * systemLanguages() returns raw locale names, which chooseLanguage() passes through
 * languageOfLocale() so that they can equal catalogue names. The names in available are compared
 * as they stand, so they must already have the form "de" or "pt_BR".
 */
#include "engine/language/language_choice.h"

#include <cctype>
#include <cstdlib>

namespace engine {

std::string languageOfLocale(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::string out;
  for (size_t i = 0; i < locale.size(); ++i) {
    const auto ch = static_cast<unsigned char>(locale[i]);
    if (ch == '-' || ch == '_') {
      // A second separator is refused, so "zh-Hans-CN" gives an empty result.
      if (out.empty() || out.find('_') != std::string::npos) return {};
      out += '_';
    } else if (std::isalpha(ch)) {
      // The language in small letters, the country in capitals.
      out += static_cast<char>(out.find('_') == std::string::npos ? std::tolower(ch) : std::toupper(ch));
    } else {
      return {};
    }
  }
  const size_t language = out.find('_') == std::string::npos ? out.size() : out.find('_');
  if (language < 2 || language > 3 || out == "c" || out == "posix") return {};
  if (out.back() == '_') out.pop_back();
  return out;
}

std::string chooseLanguage(const std::vector<std::string>& wanted,
                           const std::vector<std::string>& available) {
  auto languagePart = [](std::string_view name) { return name.substr(0, name.find('_')); };
  // The order of wishes outranks closeness: with "pt_PT", "de" wanted and "de", "pt_BR" available,
  // the result is "pt_BR".
  for (const std::string& asked : wanted) {
    const std::string name = languageOfLocale(asked);
    if (name.empty()) continue;
    for (const std::string& have : available)
      if (have == name) return have;
    for (const std::string& have : available)
      if (have == languagePart(name)) return have;
    for (const std::string& have : available)
      if (languagePart(have) == languagePart(name)) return have;
  }
  return {};
}

namespace {

std::vector<std::string> split(std::string_view list, char by) {
  std::vector<std::string> out;
  while (!list.empty()) {
    const size_t end = list.find(by);
    // Empty items are dropped: "de::en" gives "de" and "en".
    if (end != 0) out.emplace_back(list.substr(0, end));
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return out;
}

// Reads a variable and changes nothing. Unset and empty both give null, so an empty LC_ALL falls
// through to LC_MESSAGES.
const char* setEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

}  // namespace

std::vector<std::string> systemLanguages() {
  const char* locale = setEnv("LC_ALL");
  if (!locale) locale = setEnv("LC_MESSAGES");
  if (!locale) locale = setEnv("LANG");
  std::vector<std::string> out;
  // gettext ignores LANGUAGE when the locale is "C": the user asked for no translation.
  if (const char* list = setEnv("LANGUAGE"); list && locale && !languageOfLocale(locale).empty())
    out = split(list, ':');
  // This may be "C", which chooseLanguage() skips because languageOfLocale() returns empty for it.
  if (locale) out.emplace_back(locale);
  return out;
}

}  // namespace engine
