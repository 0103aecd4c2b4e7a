#pragma once
// Which of the shipped languages to use, from the names a system gives its locales.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// "de_DE.UTF-8@euro", "pt-BR" or "sv" cut to the form catalogues are named by ("de_DE", "pt_BR",
/// "sv"); empty for "C", "POSIX" and anything that is no language name.
std::string languageOfLocale(std::string_view locale);

/// The first of `wanted` that `available` has: the whole name ("pt_BR"), else its language alone
/// ("de" for "de_AT"), else another country's form of that language ("pt_BR" for "pt_PT").
/// Empty when none matches.
std::string chooseLanguage(const std::vector<std::string>& wanted, const std::vector<std::string>& available);

/// The locales the system asks for, most wanted first: the list in LANGUAGE, then the first set of
/// LC_ALL, LC_MESSAGES and LANG (as gettext reads them; LANGUAGE counts only beside a real locale).
/// In a browser LANG holds the page's language (navigator.languages[0]).
std::vector<std::string> systemLanguages();

}  // namespace engine
