/*
 * Holds one process-wide record of the language in use: its code, its catalogue and a counter of
 * changes. useLanguage refills the record, and the lookups and the number writer read it anew on
 * each call, so a change shows from the next call on.
 */
#include "engine/language/translation.h"

#include <cstdlib>

namespace engine {

namespace {

struct Current {
  std::string code = "en";
  std::shared_ptr<const MoCatalog> catalog = std::make_shared<MoCatalog>();
  unsigned revision = 0;
};

Current& current() {
  static Current c;
  return c;
}

struct Grouping {
  std::string_view language;
  std::string_view separator;
  // Four-digit numbers stay whole where the language groups only from five digits on.
  int fromDigits;
};

// The thousands separators of the languages we ship (CLDR's); a no-break space never splits a
// number across two lines, the narrow one is French typography's.
constexpr Grouping kGroupings[] = {
    {"en", ",", 4},      {"de", ".", 4},      {"fr", "\u202f", 4}, {"es", ".", 5},
    {"it", ".", 4},      {"pt", ".", 4},      {"nl", ".", 4},      {"pl", "\u00a0", 5},
    {"cs", "\u00a0", 4}, {"sv", "\u00a0", 4}, {"tr", ".", 4},      {"ru", "\u00a0", 4},
};

// The part before an underscore picks the row, so "pt_BR" groups as "pt". A language the table
// lacks falls back to the first row, English.
const Grouping& groupingOf(std::string_view code) {
  const std::string_view language = code.substr(0, code.find('_'));
  for (const Grouping& g : kGroupings)
    if (g.language == language) return g;
  return kGroupings[0];
}

}  // namespace

void useLanguage(std::string code, std::shared_ptr<const MoCatalog> catalog) {
  Current& c = current();
  c.code = std::move(code);
  // A null catalogue becomes an empty one, because the lookups dereference the pointer unchecked.
  c.catalog = catalog ? std::move(catalog) : std::make_shared<MoCatalog>();
  ++c.revision;
}

const std::string& languageCode() {
  return current().code;
}
unsigned languageRevision() {
  return current().revision;
}
const MoCatalog& languageCatalog() {
  return *current().catalog;
}

std::string tr(std::string_view msgid) {
  // A gettext catalogue keeps its header under the empty msgid, so looking that up could return
  // the header as text.
  if (msgid.empty()) return {};
  const std::string* found = current().catalog->find(msgid);
  return found ? *found : std::string(msgid);
}

std::string trn(std::string_view singular, std::string_view plural, long n) {
  const unsigned long count = static_cast<unsigned long>(n < 0 ? -n : n);
  const std::string* found = current().catalog->findPlural(singular, count);
  if (found) return *found;
  return std::string(count == 1 ? singular : plural);
}

std::string number(long long value) {
  const Grouping& g = groupingOf(languageCode());
  const unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out = value < 0 ? "-" : "";
  const bool grouped = static_cast<int>(digits.size()) >= g.fromDigits;
  for (size_t i = 0; i < digits.size(); ++i) {
    // In "12345" three digits remain at i = 2, so the separator goes before the 3: "12,345" in
    // English. The i > 0 test keeps "123456" from starting with one.
    if (grouped && i > 0 && (digits.size() - i) % 3 == 0) out += g.separator;
    out += digits[i];
  }
  return out;
}

}  // namespace engine
