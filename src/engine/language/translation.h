#pragma once
// The one way a text the player reads gets into their language. English is the source: a text is
// written in English in the code and looked up in the catalogue of the language in use; a text
// the catalogue lacks stays English. The catalogue is process-wide (one language at a time, main
// thread only), so game code needs no engine to translate.
//
// The calls, and the xgettext keywords that collect their texts into po/hexpop.pot:
//   tr("Play")                          -> the text in the language in use
//   trn("{} life", "{} lives", n)       -> the form for n, as the language counts
//   trf("Level {}", number(12))         -> tr, then filled in like fmt::format
//   trnf("{} life", "{} lives", n, number(n))
//   N_("Ready?")                        -> the text itself, only marked: a UIText or TextRenderer
//                                          holding it is translated where it is drawn, so it
//                                          follows a change of language at once.
// A translation whose {} do not fit its arguments is a faulty catalogue: the English is used.

#include "engine/language/mo_catalog.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Puts `catalog` in use for the language `code` ("de", "pt_BR"); "en" with an empty catalogue is
/// English. Bumps `languageRevision()`.
void useLanguage(std::string code, std::shared_ptr<const MoCatalog> catalog);
/// The language in use ("en" at start).
const std::string& languageCode();
/// Counts the changes of language, so a text composed once can tell it must be composed again.
unsigned languageRevision();
/// The catalogue in use (empty for English); never null.
const MoCatalog& languageCatalog();

/// Marks a text for the catalogue without translating it (see above).
constexpr const char* N_(const char* msgid) {
  return msgid;
}

std::string tr(std::string_view msgid);
std::string trn(std::string_view singular, std::string_view plural, long n);

/// `pattern` filled in with `args`; when the pattern does not fit them, `english` instead.
template <typename... Args>
std::string formatTranslated(std::string_view pattern, std::string_view english, Args&&... args) {
  try {
    return fmt::vformat(pattern, fmt::make_format_args(args...));
  } catch (const fmt::format_error&) {
    return fmt::vformat(english, fmt::make_format_args(args...));
  }
}

template <typename... Args>
std::string trf(std::string_view msgid, Args&&... args) {
  return formatTranslated(tr(msgid), msgid, std::forward<Args>(args)...);
}

template <typename... Args>
std::string trnf(std::string_view singular, std::string_view plural, long n, Args&&... args) {
  return formatTranslated(trn(singular, plural, n), n == 1 ? singular : plural, std::forward<Args>(args)...);
}

/// `value` written as the language in use writes a number beside text: digits grouped by its
/// thousands separator ("12,345", "12.345", "12 345").
std::string number(long long value);

}  // namespace engine

// Called wherever a text is written, so unqualified, as gettext's own calls are.
using engine::N_;
using engine::tr;
using engine::trf;
using engine::trn;
using engine::trnf;
